#pragma once

#include "game/Installable.h"

#include <memory>
#include <optional>
#include <string>

// Finds a whole solution with the fewest pushes from a level's start, for watching it. The game's
// core knows only this face; the application installs the solver behind it when it starts. Solve
// runs on a worker thread: an implementation keeps no state shared with the game.
class SolutionProvider : public Installable<SolutionProvider>
{
public:
    virtual ~SolutionProvider() = default;
    // The moves from the start of the level text `levelText`: u d l r walk one cell, U D L R push
    // (the letter's case tells them apart; both are one step of the player). Nothing when no
    // solution was found.
    virtual std::optional<std::string> Solve(const std::string& levelText) = 0;
};
