/*
 * Works out what one push does to a position, from the board alone and without simulating time.
 * The constructor settles the crates that start on arrows. After that a caller fills an occupancy
 * table from a position, finds the player's walking area with Reach and tries single pushes with
 * Push. Settling and pushing share Resolve, which follows a moving crate over ice and arrows until
 * it rests, locks or falls. Cases that would hang on timing come out as FORBIDDEN from a push and
 * as an exception from the start.
 */
#include "tools/PushRules.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Solver
{

// Passes on the std::invalid_argument that SettleStart throws, so no PushRules object exists
// without a settled start.
PushRules::PushRules(const Board& board) : board(board)
{
    start = SettleStart();
}

// Rides the starting crates in list order, each to its end before the next one moves. Holes filled
// and switches locked by earlier crates count for later ones. The crate list is built only after
// the loop, since until then occupancy alone says where the crates are.
Position PushRules::SettleStart()
{
    Position position;
    position.player = board.PlayerStart();
    std::vector<std::int16_t> occupancy(board.CellCount(), EMPTY);
    const auto& crates = board.Crates();
    for (std::size_t i = 0; i < crates.size(); ++i)
        occupancy[crates[i].cell] = static_cast<std::int16_t>(i);

    // A crate that starts on an arrow rides at once; one that is refused stays, uncounted even on a
    // switch of its colour, because only the end of a step checks switches.
    std::vector<int> restingCell(crates.size());
    Outcome outcome;
    for (std::size_t i = 0; i < crates.size(); ++i)
    {
        const int from = crates[i].cell;
        restingCell[i] = from;
        const int arrow = board.At(from).arrow;
        if (arrow == NO_DIRECTION)
            continue;
        // The crate's own mark must go before its way is followed, or a ride that comes back here
        // would be blocked by the crate itself. A refusal puts the mark back.
        occupancy[from] = EMPTY;
        const int target = board.Step(from, arrow);
        const Blocker blocker = BlockerAt(position, occupancy, target, position.player);
        if (blocker == Blocker::WALL || blocker == Blocker::CRATE || blocker == Blocker::PLAYER)
        {
            if (blocker == Blocker::PLAYER)
                throw std::invalid_argument(
                    "the crate starting at " + board.CellName(from) +
                    " rides into the player at once; the solver cannot tell where it ends");
            occupancy[from] = static_cast<std::int16_t>(i);
            continue;
        }
        // The outcome is reused, so its path and extra time start afresh for each crate, while
        // startSeconds and startPaths add up over all the rides.
        outcome.path.assign(1, target);
        outcome.extraSeconds = 0;
        startSeconds += (blocker == Blocker::HOLE ? MOVE_TIME : ARROW_MOVE_TIME) + FRAME_SLACK;
        int cell = target;
        const Rest rest = blocker == Blocker::HOLE ? Rest::FELL
                                                   : Resolve(position, occupancy, crates[i].colour, cell,
                                                             arrow, position.player, outcome);
        startSeconds += outcome.extraSeconds;
        startPaths.insert(startPaths.end(), outcome.path.begin(), outcome.path.end());
        if (rest == Rest::FORBIDDEN)
            throw std::invalid_argument(
                "the crate starting at " + board.CellName(from) +
                " rides into the player or round a loop; the solver cannot tell where it ends");
        // A crate that falls or locks keeps the -1 and stays out of the crate list. From then on
        // it exists only as a bit in filled or locked.
        restingCell[i] = -1;
        if (rest == Rest::FELL)
            position.filled |= std::uint64_t{1} << board.At(cell).holeIndex;
        else if (rest == Rest::LOCKED)
        {
            position.locked |= std::uint64_t{1} << board.At(cell).switchIndex;
            occupancy[cell] = LOCKED;
        }
        else
        {
            restingCell[i] = cell;
            occupancy[cell] = static_cast<std::int16_t>(i);
        }
    }
    for (std::size_t i = 0; i < crates.size(); ++i)
        if (restingCell[i] >= 0)
            position.crates.push_back(Position::Pack(restingCell[i], crates[i].colour));
    // HasRestlessCrate finds crates by binary search, so the list must be sorted before the call.
    std::sort(position.crates.begin(), position.crates.end());
    // The loop never returns to a refused crate. If crate 0 is blocked by crate 1 and crate 1 then
    // rides away, crate 0 stands on an arrow with a free way, and the level is rejected here.
    if (HasRestlessCrate(position))
        throw std::invalid_argument(
            "crates that start on arrows wait for one another or for the player; the solver "
            "cannot tell where they end");
    return position;
}

void PushRules::FillOccupancy(const Position& position, std::vector<std::int16_t>& occupancy) const
{
    occupancy.assign(board.CellCount(), EMPTY);
    // Clearing the lowest set bit on each pass visits every locked switch once: 1010 in binary
    // gives switch 1, then 1000 gives switch 3.
    for (std::uint64_t bits = position.locked; bits; bits &= bits - 1)
        occupancy[board.SwitchCells()[std::countr_zero(bits)]] = LOCKED;
    for (std::size_t i = 0; i < position.crates.size(); ++i)
        occupancy[Position::CellOf(position.crates[i])] = static_cast<std::int16_t>(i);
}

// Arrows are closed to the player even when empty, and a hole is open only once its bit in filled
// is set. Occupancy covers both free and locked crates.
bool PushRules::PlayerCanEnter(const Position& position, const std::vector<std::int16_t>& occupancy,
                               int cell) const
{
    const Board::Cell& c = board.At(cell);
    if (c.wall || c.arrow != NO_DIRECTION || occupancy[cell] != EMPTY)
        return false;
    return c.holeIndex < 0 || (position.filled >> c.holeIndex & 1);
}

// Breadth-first walk from the player's cell, which is marked without an entry test. The returned
// smallest cell is the same wherever in the area the player stands: for an area of cells 12, 13
// and 20 it is 12. PushSearch uses it to treat such positions as one.
int PushRules::Reach(const Position& position, const std::vector<std::int16_t>& occupancy,
                     std::vector<std::uint8_t>& reached, std::vector<int>& queue) const
{
    reached.assign(board.CellCount(), 0);
    queue.clear();
    queue.push_back(position.player);
    reached[position.player] = 1;
    int smallest = position.player;
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
        const int cell = queue[head];
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const int next = board.Step(cell, d);
            if (reached[next] || !PlayerCanEnter(position, occupancy, next))
                continue;
            reached[next] = 1;
            smallest = std::min(smallest, next);
            queue.push_back(next);
        }
    }
    return smallest;
}

bool PushRules::IsWon(const Position& position) const
{
    return Winnable() && std::popcount(position.locked) == board.SwitchCodeCount();
}

// The order of the tests matters: a crate hides a hole or player on the same cell, and the player
// is reported before an open hole. Locked crates block like free ones.
PushRules::Blocker PushRules::BlockerAt(const Position& position, const std::vector<std::int16_t>& occupancy,
                                        int cell, int playerCell) const
{
    const Board::Cell& c = board.At(cell);
    if (c.wall)
        return Blocker::WALL;
    if (occupancy[cell] != EMPTY)
        return Blocker::CRATE;
    if (cell == playerCell)
        return Blocker::PLAYER;
    if (c.holeIndex >= 0 && !(position.filled >> c.holeIndex & 1))
        return Blocker::HOLE;
    return Blocker::FREE;
}

// Follows a crate that already stands on `cell` and moves `cell` along with it, so on return it
// names the resting place or the hole. It only reads occupancy, so the caller must have cleared
// the crate's old cell.
PushRules::Rest PushRules::Resolve(const Position& position, const std::vector<std::int16_t>& occupancy,
                                   int colour, int& cell, int direction, int playerCell,
                                   Outcome& outcome) const
{
    // A path longer than one visit of every cell in every direction is a loop.
    const int maxSteps = board.CellCount() * DIRECTION_COUNT;
    for (int steps = 0; steps <= maxSteps; ++steps)
    {
        const Board::Cell& here = board.At(cell);
        // Ice is tried before an arrow on the same cell. When the slide is blocked the arrow gets
        // its turn, and the crate rests only when neither can move it.
        if (here.ice)
        {
            const int next = board.Step(cell, direction);
            const Blocker blocker = BlockerAt(position, occupancy, next, playerCell);
            if (blocker == Blocker::PLAYER)
                return Rest::FORBIDDEN;
            if (blocker == Blocker::FREE || blocker == Blocker::HOLE)
            {
                outcome.path.push_back(next);
                outcome.extraSeconds += MOVE_TIME + FRAME_SLACK;
                cell = next;
                if (blocker == Blocker::HOLE)
                    return Rest::FELL;
                continue;
            }
        }
        if (here.arrow != NO_DIRECTION)
        {
            const int next = board.Step(cell, here.arrow);
            const Blocker blocker = BlockerAt(position, occupancy, next, playerCell);
            if (blocker == Blocker::PLAYER)
                return Rest::FORBIDDEN;
            if (blocker == Blocker::FREE || blocker == Blocker::HOLE)
            {
                outcome.path.push_back(next);
                // Sliding into a hole always takes the crate's own step time.
                outcome.extraSeconds +=
                    (blocker == Blocker::HOLE ? MOVE_TIME : ARROW_MOVE_TIME) + FRAME_SLACK;
                cell = next;
                // Ice further on now carries the crate the way the arrow sent it, not the way it
                // was first pushed.
                direction = here.arrow;
                if (blocker == Blocker::HOLE)
                    return Rest::FELL;
                continue;
            }
        }
        // Switches are compared only here, so a crate that slides or rides across a switch of its
        // colour does not lock on it.
        return here.switchColour == colour ? Rest::LOCKED : Rest::STOPPED;
    }
    // On 10 cells there are 40 pairs of cell and direction, so a crate still moving after 41
    // passes has repeated one and would go round for good.
    return Rest::FORBIDDEN;
}

bool PushRules::HasRestlessCrate(const Position& position) const
{
    // A free crate on an arrow rests only while a wall or a crate is in its way; any other crate on
    // an arrow would move on at its next half-second retry.
    auto crateAt = [&](int cell)
    {
        // The list is sorted by packed value, and colour 0 makes the search land on the first
        // entry that can belong to this cell.
        auto it = std::lower_bound(position.crates.begin(), position.crates.end(), Position::Pack(cell, 0));
        return it != position.crates.end() && Position::CellOf(*it) == cell;
    };
    for (std::uint16_t crate : position.crates)
    {
        const int cell = Position::CellOf(crate);
        const int arrow = board.At(cell).arrow;
        if (arrow == NO_DIRECTION)
            continue;
        const int target = board.Step(cell, arrow);
        const Board::Cell& t = board.At(target);
        // Locked crates have left the crate list, so they are recognised by their switch's bit
        // instead.
        const bool lockedThere = t.switchIndex >= 0 && (position.locked >> t.switchIndex & 1);
        if (!t.wall && !lockedThere && !crateAt(target))
            return true;
    }
    return false;
}

// The caller must make sure that the player can reach the cell behind the crate, as this is not
// checked here. The outcome's next position is filled only when the push gets past REFUSED and the
// ride is not FORBIDDEN. Occupancy is changed during the call and is back as it was on return.
void PushRules::Push(const Position& from, std::vector<std::int16_t>& occupancy, int crateIndex,
                     int direction, Outcome& outcome) const
{
    outcome.kind = Kind::REFUSED;
    outcome.path.clear();
    outcome.extraSeconds = 0;
    const int origin = Position::CellOf(from.crates[crateIndex]);
    const int colour = Position::ColourOf(from.crates[crateIndex]);
    // The player refuses to step towards an arrow cell, so a crate on an arrow is never pushed.
    if (board.At(origin).arrow != NO_DIRECTION)
        return;
    const int playerCell = board.Step(origin, Opposite(direction));
    const int target = board.Step(origin, direction);
    const Blocker blocker = BlockerAt(from, occupancy, target, playerCell);
    if (blocker == Blocker::WALL || blocker == Blocker::CRATE)
        return;

    // The player steps onto this cell as the crate leaves it, so it must count as the player's
    // cell and not as a crate. Resolve therefore gets origin as the player's cell, and a ride that
    // comes back to it is forbidden.
    occupancy[origin] = EMPTY;
    outcome.path.push_back(target);
    int cell = target;
    Rest rest = Rest::FELL;
    if (blocker == Blocker::FREE)
        rest = Resolve(from, occupancy, colour, cell, direction, origin, outcome);
    // Restored before the forbidden case returns, because the caller uses the same table for its
    // next pushes.
    occupancy[origin] = static_cast<std::int16_t>(crateIndex);
    if (rest == Rest::FORBIDDEN)
    {
        outcome.kind = Kind::FORBIDDEN;
        return;
    }

    Position& next = outcome.next;
    next.player = origin;
    next.locked = from.locked;
    next.filled = from.filled;
    next.crates = from.crates;
    if (rest == Rest::STOPPED)
    {
        // The new cell can change the crate's place in the order, and equal layouts must give
        // equal lists. Erasing a crate below keeps the order, so it needs no sort.
        next.crates[crateIndex] = Position::Pack(cell, colour);
        std::sort(next.crates.begin(), next.crates.end());
    }
    else
    {
        next.crates.erase(next.crates.begin() + crateIndex);
        if (rest == Rest::LOCKED)
            next.locked |= std::uint64_t{1} << board.At(cell).switchIndex;
        else
            next.filled |= std::uint64_t{1} << board.At(cell).holeIndex;
    }
    outcome.kind = HasRestlessCrate(next) ? Kind::FORBIDDEN : Kind::MOVED;
}

} // namespace Solver
