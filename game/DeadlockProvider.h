#pragma once

#include "engine/tiles/Cell.h"
#include "game/BoardPosition.h"
#include "game/Installable.h"

#include <memory>
#include <string>
#include <vector>

// Tells the player early that a push has lost the level: which crates of a position can never
// reach a switch of their colour any more (stuck on a dead square, or frozen against walls and
// other crates) while their colour has no other crate left to cover its switches. The game's core
// knows only this face; the application installs the solver's judgement behind it when it starts.
// DeadCrates runs on the main thread after a push has come to rest, so it must be cheap (tables a
// level needs are built once, at its first position).
class DeadlockProvider : public Installable<DeadlockProvider>
{
public:
    virtual ~DeadlockProvider() = default;
    // The cells of the free crates that doom `position`; empty when none does or it cannot tell.
    virtual std::vector<engine::Cell> DeadCrates(const BoardPosition& position) = 0;
    // Whether it can judge the level's positions at all (a board too large for it cannot): asked
    // once a level, so that a board it cannot judge is never read after each move.
    virtual bool Judges(const std::string& levelText)
    {
        (void)levelText;
        return true;
    }
};
