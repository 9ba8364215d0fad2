#pragma once

#include "tools/solver/Assignment.h"
#include "tools/solver/PushDistances.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Solver
{

// The search's lower bound on the pushes still needed, per colour the cheapest matching of crates
// and switches by relaxed push distances (see PushDistances), found by the Hungarian method:
// - our own rules: every open switch needs a crate of its colour of its own, from the crates that
//   can still move (a frozen crate on any switch makes the position dead);
// - classic rules: every crate needs a switch of its colour of its own; a frozen crate on one keeps
//   it for good, a frozen crate elsewhere makes the position dead.
// The bound is admissible (every push moves one crate by at most one relaxed push, and a matching
// never costs more than the pushes that realise it). `Parent` names the position being expanded;
// `Child` answers for a position one push from it and, when only one crate's cell differs, repairs
// the parent's matching along one augmenting path instead of solving again (the parent is solved
// when a child first needs it, and small matchings, up to SMALL a side, are solved afresh). One
// search uses one instance at a time.
class PushBound
{
public:
    explicit PushBound(const PushDistances& distances);

    // Matchings with no more crates or switches than this are solved afresh: a repair would save
    // nothing.
    static constexpr int SMALL = 6;

    // The bound of `position`, or PushDistances::DEAD.
    int Of(const Position& position, const std::vector<std::int16_t>& occupancy);
    // Makes `position` the parent of the calls to Child that follow; it is solved only when a
    // child first needs it. Both must stay unchanged until then.
    void Parent(const Position& position, const std::vector<std::int16_t>& occupancy);
    // The bound of `child` (or DEAD); `occupancy` is the child's.
    int Child(const Position& child, const std::vector<std::int16_t>& occupancy);

private:
    // One colour's matching problem: its rows (crate cells, sorted) and columns (switch indices).
    struct Problem
    {
        int player = -1;
        std::vector<int> rows;
        std::vector<int> columns;
        std::int64_t total = 0;
        Assignment assignment;
    };
    // Fills the rows and columns of every colour; false when the position is dead on its face.
    bool Gather(const Position& position, const std::vector<std::int16_t>& occupancy,
                std::array<Problem, COLOUR_COUNT>& problems) const;
    void Solve(Problem& problem);
    // The row of a crate on `cell` with the player on `player`.
    void CostsOf(const Problem& problem, int cell, int player, Assignment::Cost* row) const;
    static int Total(const std::array<Problem, COLOUR_COUNT>& problems);
    // Solves the parent when it is not solved yet; false when it is dead.
    bool SolveParent();
    // Whether `after`'s rows are `before`'s with one cell changed: the row `gone` of `before` left
    // and the cell `come` came.
    static bool OneRowChanged(const Problem& before, const Problem& after, int& gone, int& come);

    const PushDistances& distances;
    const Board& board;

    std::array<Problem, COLOUR_COUNT> parent, child;
    const Position* parentPosition = nullptr;
    const std::vector<std::int16_t>* parentOccupancy = nullptr;
    enum class ParentState
    {
        Waiting,
        Solved,
        Dead
    } parentState = ParentState::Dead;
    std::vector<Assignment::Cost> rowScratch, matrixScratch;
    mutable std::vector<int> switchTaken;
    mutable std::vector<char> frozen;
};

} // namespace Solver
