#pragma once

#include "engine/tiles/Cell.h"

#include <string>
#include <vector>

// What the board holds at one moment of play, in the level's grid cells: what an aid needs to
// reason about the level from there. Every piece is at rest when it is taken.
struct BoardPosition
{
    enum class CrateState
    {
        Free,
        Locked, // on a switch of its colour
        Fallen  // in a hole, which it fills
    };
    struct CratePlace
    {
        engine::Cell cell;
        char code = 0; // the crate's letter in the level text
        CrateState state = CrateState::Free;

        bool operator==(const CratePlace&) const = default;
    };

    // The level file the board was built from.
    std::string levelText;
    engine::Cell player;
    std::vector<CratePlace> crates;

    bool operator==(const BoardPosition&) const = default;
};
