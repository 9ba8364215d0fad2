#pragma once

#include "tools/solver/PushRules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Solver
{

// Player-inaccessible corrals, for classic rules on plain boards (no ice, arrows or holes, where a
// push moves its crate exactly one cell). A corral is a connected area of the cells the player
// cannot reach, crates included, that holds at least one free cell. No crate from elsewhere can
// enter it, nor the player, before one of its own crates is pushed. When every push its crates
// allow now goes into its free cells (none leads out to the player's side), and some crate of it
// must still move (one stands off a switch, or a switch of it waits for a crate its colour has no
// spare of), a solution must push one of its crates first at some point, and that push can be
// made first of all at no cost: the pushes before it move crates elsewhere, which never touch the
// corral and stay possible after it. So only the corral's own pushes need trying, and there is a
// fewest-push solution among them; with none possible the position is dead. Where several corrals
// qualify, the one with the fewest pushes is taken.
// A crate in a tunnel one cell wide, with the player behind it and the floor beyond reached only
// through it, is such a corral's one crate that can move: the search pushes it on through the
// tunnel with no other branch, as a tunnel macro would, but only where that cannot cost a push. A
// goal-room macro (filling a room in an order fixed beforehand) can cost pushes, so there is none.
class CorralPruning
{
public:
    using Push = PushRules::Move;
    enum class Verdict
    {
        None,     // no corral narrows the pushes: try them all
        Restrict, // try only `pushes`
        Dead      // no solution from here
    };

    // Whether the pruning keeps its promise on this board.
    static bool Applies(const Board& board) { return board.Classic() && board.Plain(); }

    explicit CorralPruning(const PushRules& rules);

    // `occupancy` as PushRules fills it and `reached` as PushRules::Reach fills it, for `position`.
    Verdict Examine(const Position& position, const std::vector<std::int16_t>& occupancy,
                    const std::vector<std::uint64_t>& reached, std::vector<Push>& pushes);
    // After Examine said Dead: the indices of the crates of the corral that can never open.
    const std::vector<int>& DeadCorral() const { return deadCorral; }

private:
    // Marks in `area` the corral `id` grown from the free cell `seed`; `queue` lists its cells.
    void Grow(int seed, int id, const std::vector<std::uint64_t>& reached);
    // Whether corral `id` narrows the pushes: every push of its crates goes into it and one of
    // them must move; `found` lists those pushes.
    bool Judge(int id, const Position& position, const std::vector<std::int16_t>& occupancy);

    const Board& board;
    std::array<int, COLOUR_COUNT> spareSwitches{}; // switches beyond the crates, by colour
    std::vector<int> area;                         // by cell: the corral it belongs to, -1 when none yet
    std::vector<int> queue;
    std::vector<Push> found;
    std::vector<int> deadCorral;
};

} // namespace Solver
