#pragma once

#include "tools/levels/SpecialFloors.h"
#include "tools/solver/Solver.h"

#include <array>
#include <optional>
#include <string>

namespace Solver
{

// A designer's reading of one level: how hard the solver found it and what its special floors do.
// For each kind of special floor the level has, the level is solved again with that kind laid as
// plain floor: the kind matters when the level then cannot be won or needs another fewest-push
// count. Pure, like the solver: the caller reads the text and prints the score.
class LevelScorer
{
public:
    // What one kind of special floor does in a level.
    struct Floor
    {
        FloorKind kind = FloorKind::Ice;
        bool present = false;
        // Pushes of the best line whose crate entered a cell of this kind.
        int uses = 0;
        // The level with this kind as plain floor: whether it can be won (nothing when the search
        // ran out of time) and its fewest pushes when it can.
        std::optional<bool> solvableWithout;
        std::optional<int> pushesWithout;

        // Proven needed: without it the level cannot be won or its fewest pushes change.
        bool Matters(int pushes) const;
    };

    struct Score
    {
        Result result;
        // Mean and largest number of pushes on offer along the best line.
        double branching = 0;
        int widestChoice = 0;
        std::array<Floor, FLOOR_KINDS.size()> floors{};

        // Solved, safe to play and needing every special floor it has.
        bool EveryFloorMatters() const;
    };

    // Throws as Solve does for a text that is no level or a board the solver cannot model.
    // `maxSeconds` bounds each of the (up to four) solves.
    static Score Rate(const std::string& levelText, double maxSeconds);
    // Only whether each kind present matters (no trace of the best line): what the level check needs.
    static std::array<Floor, FLOOR_KINDS.size()> Floors(const std::string& levelText, double maxSeconds);
};

} // namespace Solver
