#pragma once

#include "engine/core/Ref.h"
#include "level/OrderedDictionary.h"

#include <string>
#include <vector>

class Crate;
class Player;

// What the player aids (hints, deadlock warnings, watching the solution) read of the board a level
// was built on, whichever form of level built it: the level in the single-file form, which the
// solver reads, its player and its crates.
class BuiltBoard
{
public:
    using Crates = TileTool::Generics::OrderedDictionary<char, std::vector<engine::Ref<Crate>>>;

    virtual ~BuiltBoard() = default;

    // The level built last in the single-file form; empty before a level is built.
    virtual const std::string& LevelText() const = 0;
    virtual Player* BoardPlayer() const = 0;
    // The crates placed, by their letter in the level text.
    virtual const Crates& PlacedCrates() const = 0;

    // The board that `builder` (a component that builds levels) is, while it lives; null otherwise.
    static BuiltBoard* Of(const engine::Ref<engine::Component>& builder)
    {
        return dynamic_cast<BuiltBoard*>(builder.Get());
    }
};
