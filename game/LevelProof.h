#pragma once

#include "game/StarScore.h"

#include <optional>
#include <string>
#include <vector>

// What the level checker proves of a level: whether it can be won, in how few pushes, the stars
// those give (StarLimits), and what is wrong with it, each finding of a kind a screen can say in
// the player's language, with the checker's own words beside it for the kinds it has no sentence
// of its own for.
struct LevelProof
{
    enum class Problem
    {
        NoPlayer,
        NoSwitch,
        // Crates and switches of `colour` that do not match in number (under classic rules they
        // must be equal; under ours there must be a crate for every switch).
        CratesAndSwitches,
        // A crate of `colour` can never reach a switch of its colour, and it is needed.
        DeadCrate,
        // The player can walk off the board: its walls leave a way out.
        OpenBoard,
        Unsolvable,
        // The search stopped before it could tell: its time or its memory ran out.
        TooLongToProve,
        TooMuchMemory,
        // The board is too large to tap its cells on a phone held upright.
        TooSmallToTap,
        // The only solutions need the player to wait for a crate where the player cannot.
        NeedsTiming,
        // Anything else: the checker's words say what.
        Other
    };
    struct Finding
    {
        Problem problem = Problem::Other;
        // The crate colour it is about (0 blue .. 4 red, as the art's colours), or -1.
        int colour = -1;
        std::string words;
    };

    // true, false, or nothing when the search stopped before it could tell.
    std::optional<bool> solvable;
    // The fewest pushes when it can be won, and the star limits they give.
    int pushes = 0;
    StarScore stars;
    std::vector<Finding> findings;

    bool Sound() const { return findings.empty(); }
};
