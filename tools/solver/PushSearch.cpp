#include "tools/solver/PushSearch.h"

#include "tools/solver/CorralPruning.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/PushBound.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace Solver
{

namespace
{

constexpr int MOST_BOUND = 0xFFFF;
constexpr int NO_F = 1 << 30;
// Pushes between two reads of the clock within one expansion: a push on a large open board costs
// some tens of microseconds, a clock read about a tenth of one.
constexpr std::size_t CLOCK_EVERY = 4;

// A node waits in the open list at f = g + h + later, where later is how far beyond its own f lie
// the pushes it has yet to file; FILED once it has filed them all.
constexpr std::uint8_t FILED = 0xFF;
constexpr int MOST_LATER = FILED - 1;

struct Node
{
    std::int32_t parent;
    std::uint16_t g;
    std::uint16_t h;
    std::uint16_t crateCell;
    std::int8_t direction;
    std::uint8_t later;
};

// One run's open list: ids by f = g + h, each bucket a stack, so ties go to the newest (deepest).
class OpenList
{
public:
    void Push(int id, std::size_t f)
    {
        if (buckets.size() <= f)
            buckets.resize(f + 1);
        buckets[f].push_back(id);
        lowest = std::min(lowest, f);
        bytes += sizeof(int);
    }
    // The next id and its f, or false when the list is empty.
    bool Pop(int& id, std::size_t& f)
    {
        while (lowest < buckets.size() && buckets[lowest].empty())
            ++lowest;
        if (lowest >= buckets.size())
            return false;
        id = buckets[lowest].back();
        buckets[lowest].pop_back();
        f = lowest;
        return true;
    }
    // Bytes held: a stack keeps its room when it empties.
    std::size_t Bytes() const { return bytes; }

private:
    std::vector<std::vector<int>> buckets;
    std::size_t lowest = 0;
    std::size_t bytes = 0;
};

// Why a run stopped before its open list ran dry or it found a goal.
enum class Stop
{
    None,
    Time,
    Memory
};

// One run of the search: its table, tree and open list, and the scratch space of its expansions.
class SearchRun
{
public:
    SearchRun(const PushRules& rules, const PushDistances& distances, std::size_t maxBytes, Prunings prunings,
              double partialShare)
        : rules(rules), board(rules.GetBoard()), maxBytes(maxBytes),
          partialFrom(static_cast<std::size_t>(static_cast<double>(maxBytes) * partialShare)), table(board),
          bound(distances), corrals(rules), useCorrals(prunings.corrals && CorralPruning::Applies(board)),
          preferSameCrate(board.Classic())
    {
    }

    PushSearch::Outcome Go(const Deadline& deadline, const Position& from)
    {
        if (!Start(from))
        {
            result.exhausted = true;
            return Finish(Stop::None);
        }
        int id = 0;
        std::size_t f = 0;
        while (open.Pop(id, f))
        {
            const Node& node = nodes[id];
            if (node.later == FILED || static_cast<std::size_t>(node.g + node.h + node.later) != f)
                continue;
            table.Get(id, position);
            if (rules.IsWon(position))
            {
                Trace(id);
                return Finish(Stop::None);
            }
            if (const Stop stop = Expand(id, static_cast<int>(f), deadline); stop != Stop::None)
                return Finish(stop);
        }
        result.exhausted = true;
        return Finish(Stop::None);
    }

private:
    void Open(int id) { open.Push(id, nodes[id].g + nodes[id].h + nodes[id].later); }
    std::size_t Bytes() const { return table.Bytes() + nodes.size() * sizeof(Node) + open.Bytes(); }

    PushSearch::Outcome Finish(Stop stop)
    {
        result.outOfMemory = stop == Stop::Memory;
        result.stored = table.Size();
        result.bytes = Bytes();
        return result;
    }

    // Puts the start in the table and the open list; false when it is dead.
    bool Start(const Position& from)
    {
        if (!rules.Winnable())
            return false;
        Position start = from;
        rules.FillOccupancy(start, occupancy);
        start.player = rules.Reach(start, reached);
        const int startBound = bound.Of(start, occupancy);
        if (startBound >= PushDistances::DEAD)
            return false;
        bool inserted = false;
        table.FindOrInsert(start, inserted);
        nodes.push_back({-1, 0, static_cast<std::uint16_t>(startBound), 0, -1, 0});
        Open(0);
        return true;
    }

    // Expands node `id`, whose position is `position`, taken from the open list at `f`. Once the
    // search holds `partialFrom` bytes, it files only the pushes whose positions have an f of at most
    // `f` and sends the node back to the open list at the least f of the others, to make them again
    // when the search gets there: on a crowded board most positions a push reaches lie beyond the
    // fewest pushes and would never be expanded, but would fill the table.
    Stop Expand(int id, int f, const Deadline& deadline)
    {
        Node& node = nodes[id];
        node.later = FILED;
        ++result.nodes;
        // One expansion on a large open board costs about a millisecond, so the clock is read for
        // every one (and for every few pushes within it) to keep the limit to a fraction of that.
        if (deadline.Passed())
            return Stop::Time;
        // Room for this expansion's children and the table's next growth must be left.
        if (Bytes() + table.GrowthBytes() + 4 * position.crates.size() * (sizeof(Node) + sizeof(int)) >
            maxBytes)
            return Stop::Memory;

        rules.FillOccupancy(position, occupancy);
        rules.Reach(position, reached);
        bound.Parent(position, occupancy);
        // Every push of this position whose crate the player can reach, or only a corral's.
        CorralPruning::Verdict verdict = CorralPruning::Verdict::None;
        if (useCorrals)
            verdict = corrals.Examine(position, occupancy, reached, allowed);
        if (verdict == CorralPruning::Verdict::Dead)
            return Stop::None;
        if (verdict == CorralPruning::Verdict::None)
            rules.PushesInReach(position, reached, allowed);
        // Classic boards: the pushes that carry on with the crate pushed last are tried first, so
        // the search finishes one crate's way before it starts to mix in another's.
        const int lastCell =
            preferSameCrate && node.parent >= 0 ? board.Step(node.crateCell, node.direction) : -1;
        again.clear();
        const int fileUpTo = Bytes() >= partialFrom ? f : NO_F;
        int next = NO_F;
        for (std::size_t k = 0; k < allowed.size(); ++k)
        {
            if (k % CLOCK_EVERY == CLOCK_EVERY - 1 && deadline.Passed())
                return Stop::Time;
            if (!TryPush(id, allowed[k], lastCell, fileUpTo, next))
                return Stop::Memory;
        }
        for (int later : again)
            Open(later);
        if (next != NO_F)
        {
            node.later = static_cast<std::uint8_t>(std::min(next - node.g - node.h, MOST_LATER));
            Open(id);
        }
        return Stop::None;
    }

    // Makes one push of node `id`'s position and files the position it leads to when its f is at
    // most `fileUpTo`, else lowers `next` to its f; false when the table is full.
    bool TryPush(int id, const PushRules::Move& move, int lastCell, int fileUpTo, int& next)
    {
        const int cell = Position::CellOf(position.crates[move.crateIndex]);
        rules.Push(position, occupancy, move.crateIndex, move.direction, outcome);
        if (outcome.kind != PushRules::Kind::Moved)
            return true;
        Position& child = outcome.next;
        child.player = rules.Reach(child, childReached);
        const Node made{id,
                        static_cast<std::uint16_t>(nodes[id].g + 1),
                        0,
                        static_cast<std::uint16_t>(cell),
                        static_cast<std::int8_t>(move.direction),
                        0};
        if (const int childId = table.Find(child); childId >= 0)
        {
            Node& known = nodes[childId];
            if (made.g >= known.g)
                return true;
            if (made.g + known.h > fileUpTo)
            {
                next = std::min(next, made.g + known.h);
                return true;
            }
            // Found again by a shorter way: open it again from there.
            const std::uint16_t h = known.h;
            known = made;
            known.h = h;
            Open(childId);
            return true;
        }
        rules.FillOccupancy(child, childOccupancy);
        const int h = bound.Child(child, childOccupancy);
        // A dead position is judged again each time a push reaches it rather than filed: on a
        // crowded board most positions pushes reach are dead, and filed they took most of the table.
        if (h >= PushDistances::DEAD)
            return true;
        if (made.g + h > fileUpTo)
        {
            next = std::min(next, made.g + h);
            return true;
        }
        const int childId = table.InsertFound();
        if (childId < 0)
            return false;
        nodes.push_back(made);
        nodes.back().h = static_cast<std::uint16_t>(std::min(h, MOST_BOUND));
        if (cell == lastCell)
            again.push_back(childId);
        else
            Open(childId);
        return true;
    }

    void Trace(int goal)
    {
        result.found = true;
        for (int at = goal; nodes[at].parent >= 0; at = nodes[at].parent)
            result.pushes.push_back({nodes[at].crateCell, nodes[at].direction});
        std::reverse(result.pushes.begin(), result.pushes.end());
    }

    const PushRules& rules;
    const Board& board;
    std::size_t maxBytes;
    std::size_t partialFrom;
    PositionTable table;
    // A deque grows in blocks: no copy of the whole tree, and no moment with two of it.
    std::deque<Node> nodes;
    OpenList open;
    PushBound bound;
    CorralPruning corrals;
    bool useCorrals;
    bool preferSameCrate;
    PushSearch::Outcome result;
    // Scratch space of the expansions.
    Position position;
    std::vector<std::int16_t> occupancy, childOccupancy;
    std::vector<std::uint64_t> reached, childReached;
    std::vector<PushRules::Move> allowed;
    std::vector<int> again;
    PushRules::Outcome outcome;
};

} // namespace

PushSearch::PushSearch(const PushRules& rules, const PushDistances& distances, std::size_t maxBytes,
                       Prunings prunings, double partialShare)
    : rules(rules), distances(distances), maxBytes(maxBytes), prunings(prunings), partialShare(partialShare)
{
}

PushSearch::Outcome PushSearch::Run(const Deadline& deadline)
{
    return Run(deadline, rules.Start());
}

PushSearch::Outcome PushSearch::Run(const Deadline& deadline, const Position& from)
{
    return SearchRun(rules, distances, maxBytes, prunings, partialShare).Go(deadline, from);
}

} // namespace Solver
