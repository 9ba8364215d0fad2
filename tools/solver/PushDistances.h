#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Deadline.h"
#include "tools/solver/Position.h"
#include "tools/solver/SideDistances.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Solver
{

// Relaxed push distances, dead cells and frozen crates: what the search's bound (PushBound), its
// deadlock tests and the deadlock warnings judge positions by.
//
// Push distances come from a relaxed game on the bare board: no other crates, holes crossed as if
// filled, the player anywhere off walls and arrows, and a crate that slides or rides may stop on any
// cell of its way (another crate or the player could stop it there). Every real push is a move of
// that relaxed game, so its distances never exceed the real ones. A cell from which a crate can
// reach no switch of its colour is dead for that colour.
// A free crate is frozen when no push can ever move it (walls, arrows where the player would have to
// stand, locked crates and other frozen crates on both axes).
// Classic plain boards also get distances that know the player's side of a crate (SideDistances).
class PushDistances
{
public:
    static constexpr int UNREACHABLE = 0xFFFF;
    // A bound that says the position can never be won.
    static constexpr int DEAD = 1 << 30;

    // Fills the tables, or stops early once `deadline` has passed (see Complete).
    explicit PushDistances(const Board& board, const Deadline& deadline = Deadline(Deadline::MAX_SECONDS));

    // Whether the tables were filled before the deadline; bounds of incomplete tables mean nothing.
    bool Complete() const { return complete; }

    // Fewest relaxed pushes that bring a crate from `cell` to rest on switch `switchIndex`.
    int ToSwitch(int switchIndex, int cell) const { return toSwitch[switchIndex][cell]; }
    // The same with the player on `player` where the board has side distances, else as ToSwitch.
    int ToSwitch(int switchIndex, int cell, int player) const
    {
        return sides ? sides->ToSwitch(switchIndex, cell, player) : ToSwitch(switchIndex, cell);
    }
    // Whether a crate of its colour can reach any switch of that colour from `cell`.
    bool IsLiveCell(int cell, int colour) const;

    // Whether the free crate on `cell` can never be pushed again in this position (`occupancy` as
    // PushRules fills it).
    bool IsFrozenCrate(const Position& position, const std::vector<std::int16_t>& occupancy, int cell) const;
    // The same for every free crate at once, by its index in `position.crates`: 1 for a frozen one.
    // Linear in the crates.
    void FrozenCrates(const Position& position, const std::vector<std::int16_t>& occupancy,
                      std::vector<char>& frozen) const;

    const Board& GetBoard() const { return board; }

private:
    void ComputeFrom(int start, std::vector<int>& distance) const;
    // Whether a crate on `cell` can be pushed along neither axis, `solid(c)` telling the cells that
    // hold it (walls, and crates taken as never moving); a crate on an arrow waits on its way.
    template <class Solid> bool Blocked(int cell, const Solid& solid) const;
    // Fills frozenAlone.
    void JudgeCratesAlone();

    const Board& board;
    bool complete = false;
    std::vector<std::vector<std::uint16_t>> toSwitch;
    std::unique_ptr<SideDistances> sides;
    // By cell: whether a crate there with no other crate beside it is frozen (walls and arrows).
    std::vector<char> frozenAlone;
    // Reused between calls so a test costs no allocation; one search uses one instance at a time.
    mutable std::vector<int> worklist;
    mutable std::vector<char> frozenScratch;
};

} // namespace Solver
