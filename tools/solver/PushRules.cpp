/*
 * Plays a crate-pushing puzzle on positions in which every crate is at rest. Construction turns
 * the board into a floor bitmap, decides whether a win is possible and settles the crates that
 * start on arrows. A caller then fills the occupancy grid, gets the player's region from Reach,
 * lists candidates with PushesInReach and tries each with Push. Push and the start share Resolve,
 * which carries a moving crate on until it rests, and HasRestlessCrate, which rejects results that
 * would not stay put. The grid holds indices into the position's crate list, so it fits only the
 * position it was filled from.
 */
#include "tools/solver/PushRules.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Solver
{

namespace
{

// dst = src shifted towards higher cells by `by` (a negative `by` shifts towards lower cells).
void Shift(const std::vector<std::uint64_t>& src, int by, std::vector<std::uint64_t>& dst)
{
    // `dst` must be another vector than `src`, already of the same size: writing in place would
    // overwrite words that later turns still read.
    const int n = static_cast<int>(src.size());
    const int amount = by < 0 ? -by : by;
    // A shift by 70 gives wordShift 1 and bitShift 6, so dst[2] takes src[1] << 6 plus the top 6
    // bits of src[0].
    const int wordShift = amount / 64, bitShift = amount % 64;
    for (int i = 0; i < n; ++i)
    {
        const int from = by > 0 ? i - wordShift : i + wordShift;
        const int carry = by > 0 ? from - 1 : from + 1;
        std::uint64_t value = 0;
        if (from >= 0 && from < n)
            value = by > 0 ? src[from] << bitShift : src[from] >> bitShift;
        // With bitShift 0 nothing crosses a word border, and the shift by 64 that would follow is
        // undefined in C++.
        if (bitShift != 0 && carry >= 0 && carry < n)
            value |= by > 0 ? src[carry] >> (64 - bitShift) : src[carry] << (64 - bitShift);
        dst[i] = value;
    }
}

} // namespace

// Keeps a reference to the board, so the board must outlive this object. SettleStart runs last and
// may throw, in which case no object exists.
PushRules::PushRules(const Board& board) : board(board)
{
    // Rounds up, so 100 cells take 2 words.
    words = (board.CellCount() + 63) / 64;
    openFloor.assign(words, 0);
    for (int cell = 0; cell < board.CellCount(); ++cell)
    {
        const Board::Cell& c = board.At(cell);
        if (!c.wall && c.arrow == NO_DIRECTION && c.holeIndex < 0)
            openFloor[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    }
    // IsWon compares the number of locked switch cells with SwitchCodeCount, so a win needs both
    // counts to agree.
    winnable = board.SwitchCodeCount() == static_cast<int>(board.SwitchCells().size());
    if (board.Classic())
    {
        // Classic boards drop the test above: 3 crates of a colour with 2 switches cannot be won,
        // while spare switches do no harm.
        winnable = true;
        for (int colour = 0; colour < COLOUR_COUNT; ++colour)
            winnable = winnable && board.CrateCount(colour) <= board.SwitchCount(colour);
    }
    start = SettleStart();
}

Position PushRules::SettleStart()
{
    Position position;
    position.player = board.PlayerStart();
    // All crates enter the grid before the first one rides, so a ride is also stopped by crates
    // whose own turn is still to come.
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
        // Stays at the start cell for a crate that does not move; -1 later marks one that fell or
        // locked and is no longer free.
        restingCell[i] = from;
        const int arrow = board.At(from).arrow;
        if (arrow == NO_DIRECTION)
            continue;
        // Lifted off the grid while it rides, as Resolve expects; otherwise a ride that comes back
        // here would be stopped by the crate itself.
        occupancy[from] = EMPTY;
        const int target = board.Step(from, arrow);
        const Blocker blocker = BlockerAt(position, occupancy, target, position.player);
        if (blocker == Blocker::Wall || blocker == Blocker::Crate || blocker == Blocker::Player)
        {
            if (blocker == Blocker::Player)
                throw std::invalid_argument(
                    "the crate starting at " + board.CellName(from) +
                    " rides into the player at once; the solver cannot tell where it ends");
            occupancy[from] = static_cast<std::int16_t>(i);
            continue;
        }
        // The first step is made here and Resolve only appends and adds, so both fields must be
        // reset for each crate.
        outcome.path.assign(1, target);
        outcome.extraSeconds = 0;
        // Rides are added up as if they ran one after another. A step on to free floor adds 0.2 +
        // 1/60, about 0.217 seconds; a fall adds about 0.317.
        startSeconds += (blocker == Blocker::Hole ? MOVE_TIME : ARROW_MOVE_TIME) + FRAME_SLACK;
        int cell = target;
        const Rest rest = blocker == Blocker::Hole ? Rest::Fell
                                                   : Resolve(position, occupancy, crates[i].colour, cell,
                                                             arrow, position.player, outcome);
        startSeconds += outcome.extraSeconds;
        startPaths.insert(startPaths.end(), outcome.path.begin(), outcome.path.end());
        if (rest == Rest::Forbidden)
            throw std::invalid_argument(
                "the crate starting at " + board.CellName(from) +
                " rides into the player or round a loop; the solver cannot tell where it ends");
        restingCell[i] = -1;
        if (rest == Rest::Fell)
            position.filled |= std::uint64_t{1} << board.At(cell).holeIndex;
        else if (rest == Rest::Locked)
        {
            // A locked crate leaves the crate list but stays in the grid as an obstacle for the
            // rides that follow.
            position.locked |= std::uint64_t{1} << board.At(cell).switchIndex;
            occupancy[cell] = LOCKED;
        }
        else
        {
            restingCell[i] = cell;
            occupancy[cell] = static_cast<std::int16_t>(i);
        }
    }
    // The list is built only now because the grid has used the builder's order so far. BlockerAt
    // reads the grid and the filled holes, not this list.
    for (std::size_t i = 0; i < crates.size(); ++i)
        if (restingCell[i] >= 0)
            position.crates.push_back(Position::Pack(restingCell[i], crates[i].colour));
    // HasRestlessCrate searches this list by bisection, so it must be sorted first.
    std::sort(position.crates.begin(), position.crates.end());
    // Catches a crate refused early whose way opened later: crate 0 waits behind crate 1, then
    // crate 1 rides off and leaves crate 0 free to move.
    if (HasRestlessCrate(position))
        throw std::invalid_argument(
            "crates that start on arrows wait for one another or for the player; the solver "
            "cannot tell where they end");
    return position;
}

void PushRules::FillOccupancy(const Position& position, std::vector<std::int16_t>& occupancy) const
{
    // `bits &= bits - 1` clears the lowest set bit, so a mask of binary 1010 visits indices 1 and
    // 3.
    occupancy.assign(board.CellCount(), EMPTY);
    for (std::uint64_t bits = position.locked; bits; bits &= bits - 1)
        occupancy[board.SwitchCells()[std::countr_zero(bits)]] = LOCKED;
    for (std::size_t i = 0; i < position.crates.size(); ++i)
        occupancy[Position::CellOf(position.crates[i])] = static_cast<std::int16_t>(i);
}

bool PushRules::PlayerCanEnter(const Position& position, const std::vector<std::int16_t>& occupancy,
                               int cell) const
{
    const Board::Cell& c = board.At(cell);
    if (c.wall || c.arrow != NO_DIRECTION || occupancy[cell] != EMPTY)
        return false;
    // A hole can be walked on once its bit in `filled` is set.
    return c.holeIndex < 0 || (position.filled >> c.holeIndex & 1);
}

int PushRules::Reach(const Position& position, std::vector<std::uint64_t>& region) const
{
    freeCells = openFloor;
    auto set = [](std::vector<std::uint64_t>& bits, int cell, bool on)
    {
        if (on)
            bits[cell >> 6] |= std::uint64_t{1} << (cell & 63);
        else
            bits[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63));
    };
    // Filled holes are switched on before crates are switched off, because a crate may rest on a
    // filled hole and must still block that cell.
    for (std::uint64_t bits = position.filled; bits; bits &= bits - 1)
        set(freeCells, board.HoleCells()[std::countr_zero(bits)], true);
    for (std::uint64_t bits = position.locked; bits; bits &= bits - 1)
        set(freeCells, board.SwitchCells()[std::countr_zero(bits)], false);
    for (std::uint16_t crate : position.crates)
        set(freeCells, Position::CellOf(crate), false);

    // Flood fill on bit sets: grow by one step in all four directions until nothing changes.
    // The outer wall ring keeps row-crossing shifts from leaking into the next row.
    region.assign(words, 0);
    set(region, position.player, true);
    // The one-word version shifts by w and 64 - w, which are valid only while w lies between 1 and
    // 63.
    const int w = board.Width();
    if (w < 64)
    {
        // Growing in place, sweeping up and down by turns, spreads a region across several words
        // in one sweep; it only ever adds reachable cells, so the fixed point is the same.
        for (bool changed = true, upwards = true; changed; upwards = !upwards)
        {
            changed = false;
            for (int k = 0; k < words; ++k)
            {
                const int i = upwards ? k : words - 1 - k;
                // Repeats on one word until it is stable, so a winding region inside it is
                // finished before the sweep moves on.
                for (;;)
                {
                    const std::uint64_t here = region[i];
                    const std::uint64_t below = i > 0 ? region[i - 1] : 0;
                    const std::uint64_t above = i + 1 < words ? region[i + 1] : 0;
                    // The neighbouring words supply the bits that cross a border. With w = 10,
                    // cell 60 reaches cell 70: below >> 54 puts bit 60 at bit 6 of the next word.
                    const std::uint64_t spread = here | here << 1 | below >> 63 | here >> 1 | above << 63 |
                                                 here << w | below >> (64 - w) | here >> w |
                                                 above << (64 - w);
                    const std::uint64_t next = spread & freeCells[i];
                    if (next == here)
                        break;
                    region[i] = next;
                    changed = true;
                }
            }
        }
    }
    else
    {
        std::vector<std::uint64_t>& shifted = scratch;
        shifted.resize(words);
        grown.resize(words);
        for (bool changed = true; changed;)
        {
            // Each round shifts the unchanged `region` and collects in `grown`, so the region
            // grows by exactly one step per round; starting from a copy keeps the cells already
            // found.
            grown = region;
            for (int by : {1, -1, w, -w})
            {
                Shift(region, by, shifted);
                for (int i = 0; i < words; ++i)
                    grown[i] |= shifted[i];
            }
            changed = false;
            for (int i = 0; i < words; ++i)
            {
                const std::uint64_t next = grown[i] & freeCells[i];
                changed = changed || next != region[i];
                region[i] = next;
            }
        }
    }
    // The lowest set bit names the region, so positions that differ only in where the player
    // stands within it give the same number. Bit 6 of word 1 gives cell 70.
    for (int i = 0; i < words; ++i)
        if (region[i])
            return i * 64 + std::countr_zero(region[i]);
    return position.player;
}

bool PushRules::IsWon(const Position& position) const
{
    if (!Winnable())
        return false;
    // Only locked switches count here; free crates left over do not prevent a win.
    if (!board.Classic())
        return std::popcount(position.locked) == board.SwitchCodeCount();
    return std::all_of(position.crates.begin(), position.crates.end(),
                       [&](std::uint16_t crate) {
                           return board.At(Position::CellOf(crate)).switchColour == Position::ColourOf(crate);
                       });
}

PushRules::Blocker PushRules::BlockerAt(const Position& position, const std::vector<std::int16_t>& occupancy,
                                        int cell, int playerCell) const
{
    // The order decides: a crate standing on a filled hole reports Crate, and a filled hole with
    // nothing on it reports Free.
    const Board::Cell& c = board.At(cell);
    if (c.wall)
        return Blocker::Wall;
    if (occupancy[cell] != EMPTY)
        return Blocker::Crate;
    if (cell == playerCell)
        return Blocker::Player;
    if (c.holeIndex >= 0 && !(position.filled >> c.holeIndex & 1))
        return Blocker::Hole;
    return Blocker::Free;
}

PushRules::Rest PushRules::Resolve(const Position& position, const std::vector<std::int16_t>& occupancy,
                                   int colour, int& cell, int direction, int playerCell,
                                   Outcome& outcome) const
{
    // A path longer than one visit of every cell in every direction is a loop.
    const int maxSteps = board.CellCount() * DIRECTION_COUNT;
    // The grid does not change during a ride, so cell and direction alone decide the next step,
    // and a repeated pair would repeat for ever. With 80 cells and 4 directions maxSteps is 320.
    for (int steps = 0; steps <= maxSteps; ++steps)
    {
        const Board::Cell& here = board.At(cell);
        // Ice is tried before an arrow. When a wall or crate stops the slide, control falls
        // through to the arrow and switch tests, so a crate can still come to rest here.
        if (here.ice)
        {
            const int next = board.Step(cell, direction);
            const Blocker blocker = BlockerAt(position, occupancy, next, playerCell);
            if (blocker == Blocker::Player)
                return Rest::Forbidden;
            if (blocker == Blocker::Free || blocker == Blocker::Hole)
            {
                outcome.path.push_back(next);
                outcome.extraSeconds += MOVE_TIME + FRAME_SLACK;
                cell = next;
                if (blocker == Blocker::Hole)
                    return Rest::Fell;
                continue;
            }
        }
        if (here.arrow != NO_DIRECTION)
        {
            const int next = board.Step(cell, here.arrow);
            const Blocker blocker = BlockerAt(position, occupancy, next, playerCell);
            if (blocker == Blocker::Player)
                return Rest::Forbidden;
            if (blocker == Blocker::Free || blocker == Blocker::Hole)
            {
                outcome.path.push_back(next);
                // Sliding into a hole always takes the crate's own step time.
                outcome.extraSeconds +=
                    (blocker == Blocker::Hole ? MOVE_TIME : ARROW_MOVE_TIME) + FRAME_SLACK;
                cell = next;
                // The arrow's direction replaces the old one, so ice reached after an arrow
                // carries the crate on the arrow's way.
                direction = here.arrow;
                if (blocker == Blocker::Hole)
                    return Rest::Fell;
                continue;
            }
        }
        // Reached only when nothing carries the crate on, so sliding across a switch of its colour
        // does not lock it.
        return here.switchColour == colour && !board.Classic() ? Rest::Locked : Rest::Stopped;
    }
    return Rest::Forbidden;
}

bool PushRules::HasRestlessCrate(const Position& position) const
{
    // A free crate on an arrow rests only while a wall or a crate is in its way; any other crate on
    // an arrow would move on at its next half-second retry.
    auto crateAt = [&](int cell)
    {
        // Relies on the packed values being ordered by cell first, with colour 0 the lowest value
        // for a cell.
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
        // Locked crates are not in the crate list, so they need their own test.
        const bool lockedThere = t.switchIndex >= 0 && (position.locked >> t.switchIndex & 1);
        // An open hole counts as a free way, and so does the player's cell, since the player may
        // step aside.
        if (!t.wall && !lockedThere && !crateAt(target))
            return true;
    }
    return false;
}

void PushRules::PushesInReach(const Position& position, const std::vector<std::uint64_t>& region,
                              std::vector<Move>& moves) const
{
    moves.clear();
    // Tests only the cell the player pushes from. Crates on arrows or against walls are listed
    // too, and Push refuses them.
    for (std::size_t i = 0; i < position.crates.size(); ++i)
        for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
            if (InRegion(region, board.Step(Position::CellOf(position.crates[i]), Opposite(direction))))
                moves.push_back({static_cast<int>(i), direction});
}

void PushRules::Push(const Position& from, std::vector<std::int16_t>& occupancy, int crateIndex,
                     int direction, Outcome& outcome) const
{
    // Set first because the early returns rely on it. `next` may still hold an earlier result, so
    // read it only when the kind is Moved.
    outcome.kind = Kind::Refused;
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
    if (blocker == Blocker::Wall || blocker == Blocker::Crate)
        return;

    // The player will stand on this cell after the push, and Resolve gets it as playerCell. Left
    // in the grid, the crate would make a returning ride look stopped by a crate, not by the
    // player.
    occupancy[origin] = EMPTY;
    // The push step itself adds no extra time: a push followed by two ice steps has a path of 3
    // cells and about 0.633 extra seconds.
    outcome.path.push_back(target);
    int cell = target;
    Rest rest = Rest::Fell;
    if (blocker == Blocker::Free)
        rest = Resolve(from, occupancy, colour, cell, direction, origin, outcome);
    // Restored before either return below, so the caller can try the next push of `from` with the
    // same grid.
    occupancy[origin] = static_cast<std::int16_t>(crateIndex);
    if (rest == Rest::Forbidden)
    {
        outcome.kind = Kind::Forbidden;
        return;
    }

    Position& next = outcome.next;
    next.player = origin;
    next.locked = from.locked;
    next.filled = from.filled;
    next.crates = from.crates;
    if (rest == Rest::Stopped)
    {
        next.crates[crateIndex] = Position::Pack(cell, colour);
        // A moved crate may change its place in the order, so crate indices and grids of `from` do
        // not fit `next`.
        std::sort(next.crates.begin(), next.crates.end());
    }
    else
    {
        // Erasing keeps the remaining crates in order, so no sort is needed.
        next.crates.erase(next.crates.begin() + crateIndex);
        if (rest == Rest::Locked)
            next.locked |= std::uint64_t{1} << board.At(cell).switchIndex;
        else
            next.filled |= std::uint64_t{1} << board.At(cell).holeIndex;
    }
    // Must look at the finished position: the push may have taken away the crate that held another
    // one still on its arrow.
    outcome.kind = HasRestlessCrate(next) ? Kind::Forbidden : Kind::Moved;
}

} // namespace Solver
