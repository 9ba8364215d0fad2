#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Position.h"

#include <cstdint>
#include <vector>

namespace Solver
{

// The game's rules for one push and for the player's walking, on positions between pushes.
// The player walks on any cell that is not a wall, a crate, an open hole or an arrow. A push moves a
// free crate that does not stand on an arrow one cell, unless a wall or crate is in the way; the
// player follows into the crate's old cell. Then the floor rules run until the crate rests: an open
// hole swallows it (the hole becomes floor), ice keeps it sliding in its last direction, an arrow
// carries it on, and a switch of its own colour locks it (under our own rules; under classic rules
// it stays free and may be pushed off again).
//
// Some outcomes depend on how fast the player walks on afterwards, which a position between pushes
// cannot say; those pushes are reported FORBIDDEN and the search never uses them:
// - the crate's slide or ride is stopped by the player (on an arrow it would wait and retry every
//   half second, so where it ends depends on the player's next steps);
// - the push frees the way of a crate waiting on an arrow (the player then stands in that way, and
//   the crate moves on at a retry whose moment depends on the player's next steps);
// - arrows carry the crate round a loop for ever.
// A rule that cannot happen between pushes needs no model: a crate is always at rest when the next
// push starts (the move planner makes the player wait for it).
// An instance keeps scratch space: use one per thread.
class PushRules
{
public:
    enum class Kind
    {
        Refused,   // nothing moves; the game counts no push
        Forbidden, // the game would move, but the result depends on timing
        Moved      // a push; `next` holds the position after it
    };
    // A push to try: the free crate `crateIndex` of a position, towards `direction`.
    struct Move
    {
        int crateIndex;
        int direction;
    };
    struct Outcome
    {
        Kind kind = Kind::Refused;
        Position next;
        // Cells the crate entered, in order (the last is where it rests or the hole it fell into).
        std::vector<int> path;
        // Seconds of game time the crate moves after the push step itself ends (slides and rides).
        double extraSeconds = 0;
    };

    static constexpr double MOVE_TIME = 0.3;
    static constexpr double ARROW_MOVE_TIME = 0.2;
    // One frame of the fixed 1/60 s clock that a step may take beyond its nominal time.
    static constexpr double FRAME_SLACK = 1.0 / 60.0;
    static constexpr std::int16_t EMPTY = -1;
    static constexpr std::int16_t LOCKED = -2;

    // Throws std::invalid_argument when the rides of crates that start on arrows depend on timing.
    explicit PushRules(const Board& board);

    const Board& GetBoard() const { return board; }

    // The level's first position, after crates that start on arrows have ridden (in the order the
    // builder made them).
    const Position& Start() const { return start; }
    // Seconds the crates of the start move before the first move can safely begin.
    double StartSeconds() const { return startSeconds; }
    // Every cell the crates of the start ride through.
    const std::vector<int>& StartPaths() const { return startPaths; }

    // Occupancy grid: EMPTY, LOCKED (a locked crate) or the index of the free crate in `crates`.
    void FillOccupancy(const Position& position, std::vector<std::int16_t>& occupancy) const;
    // Whether the player may stand on `cell` in this position (given its occupancy).
    bool PlayerCanEnter(const Position& position, const std::vector<std::int16_t>& occupancy, int cell) const;
    // The cells the player can reach, as a bit set by cell (see InRegion), and the smallest of
    // them: the normalised player cell that stands for the whole region.
    int Reach(const Position& position, std::vector<std::uint64_t>& region) const;
    static bool InRegion(const std::vector<std::uint64_t>& region, int cell)
    {
        return region[cell >> 6] >> (cell & 63) & 1;
    }
    // Whether the level can be won at all: under our own rules the switch count must be able to
    // reach zero (one code per switch cell), under classic rules every crate needs a switch cell of
    // its colour of its own.
    bool Winnable() const { return winnable; }
    // Every switch covered (our own rules) or every crate on a switch of its colour (classic).
    bool IsWon(const Position& position) const;

    // Every push whose cell behind the crate lies in `region` (as Reach fills it for `position`):
    // the crates in their order, each in the directions' order.
    void PushesInReach(const Position& position, const std::vector<std::uint64_t>& region,
                       std::vector<Move>& moves) const;

    // The push of free crate `crateIndex` of `from` in `direction`; the player must be able to reach
    // the cell behind it (not checked here). `occupancy` is that of `from`; it is used as scratch
    // space and restored before returning.
    void Push(const Position& from, std::vector<std::int16_t>& occupancy, int crateIndex, int direction,
              Outcome& outcome) const;

private:
    enum class Blocker
    {
        Free,
        Wall,
        Crate,
        Player,
        Hole
    };
    enum class Rest
    {
        Stopped,
        Locked,
        Fell,
        Forbidden
    };
    Blocker BlockerAt(const Position& position, const std::vector<std::int16_t>& occupancy, int cell,
                      int playerCell) const;
    // The crate (of `colour`, not in `occupancy`) has just arrived on `cell` with a step in
    // `direction`: applies the floor rules until it rests.
    Rest Resolve(const Position& position, const std::vector<std::int16_t>& occupancy, int colour, int& cell,
                 int direction, int playerCell, Outcome& outcome) const;
    // A free crate on an arrow whose way is not shut by a wall or a crate (it would move on).
    bool HasRestlessCrate(const Position& position) const;

    Position SettleStart();

    const Board& board;
    bool winnable = false;
    int words = 0;
    // Cells the player may ever enter with no crate about: not a wall, an arrow or a hole.
    std::vector<std::uint64_t> openFloor;
    mutable std::vector<std::uint64_t> freeCells, grown, scratch;
    double startSeconds = 0;
    std::vector<int> startPaths;
    Position start;
};

} // namespace Solver
