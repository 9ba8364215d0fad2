#pragma once

#include "tools/Board.h"
#include "tools/Deadline.h"
#include "tools/Position.h"

#include <cstdint>
#include <vector>

namespace Solver
{

// Lower bounds on the pushes still needed, and positions that can never be won.
//
// Push distances come from a relaxed game on the bare board: no other crates, holes crossed as if
// filled, the player anywhere off walls and arrows, and a crate that slides or rides may stop on any
// cell of its way (another crate or the player could stop it there). Every real push is a move of
// that relaxed game, so its distances never exceed the real ones. The bound of a position is, per
// colour, the cheapest assignment of the open switches to distinct free crates by those distances;
// a colour without enough crates that can still reach its switches makes the position dead.
// A free crate is frozen when no push can ever move it (walls, arrows where the player would have to
// stand, and other frozen crates on both axes); a frozen crate on an open switch, or frozen crates
// leaving a colour short, make the position dead as well.
class PushDistances
{
public:
    static constexpr int UNREACHABLE = 0xFFFF;
    static constexpr int DEAD = 1 << 30;

    // Fills the tables, or stops early once `deadline` has passed (see Complete).
    explicit PushDistances(const Board& board, const Deadline& deadline = Deadline(Deadline::MAX_SECONDS));

    // Whether the tables were filled before the deadline; bounds of incomplete tables mean nothing.
    bool Complete() const { return complete; }

    // Fewest relaxed pushes that bring a crate from `cell` to rest on switch `switchIndex`.
    int ToSwitch(int switchIndex, int cell) const { return toSwitch[switchIndex][cell]; }
    // Whether a crate of its colour can reach any switch of that colour from `cell`.
    bool IsLiveCell(int cell, int colour) const;

    // Whether the free crate on `cell` can never be pushed again in this position (`occupancy` as
    // PushRules fills it).
    bool IsFrozenCrate(const Position& position, const std::vector<std::int16_t>& occupancy, int cell) const;

    // The lower bound of a position, or DEAD. `occupancy` as PushRules fills it.
    int LowerBound(const Position& position, const std::vector<std::int16_t>& occupancy) const;

private:
    void ComputeFrom(int start, std::vector<int>& distance) const;
    bool IsFrozen(const Position& position, const std::vector<std::int16_t>& occupancy, int cell,
                  std::vector<int>& assumedWalls) const;
    int Assign(const std::vector<int>& switches, const std::vector<int>& crateCells) const;

    const Board& board;
    bool complete = false;
    std::vector<std::vector<std::uint16_t>> toSwitch;
    // Reused between calls so a bound costs no allocation; one search uses one instance at a time.
    struct Scratch
    {
        std::vector<int> assumedWalls;
        std::vector<int> crateCells[COLOUR_COUNT];
        std::vector<int> openSwitches[COLOUR_COUNT];
        std::vector<int> best;
    };
    mutable Scratch scratch;
};

} // namespace Solver
