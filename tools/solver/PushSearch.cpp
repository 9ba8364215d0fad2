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

constexpr std::uint16_t NO_BOUND = 0xFFFF; // a dead position, kept so it is not judged again
// Pushes between two reads of the clock within one expansion: a push on a large open board costs
// some tens of microseconds, a clock read about a tenth of one.
constexpr std::size_t CLOCK_EVERY = 4;

struct Node
{
    std::int32_t parent;
    std::uint16_t g;
    std::uint16_t h;
    std::uint16_t crateCell;
    std::int8_t direction;
    bool expanded;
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
    SearchRun(const PushRules& rules, const PushDistances& distances, std::size_t maxBytes, Prunings prunings)
        : rules(rules), board(rules.GetBoard()), maxBytes(maxBytes), table(board), bound(distances),
          corrals(rules), useCorrals(prunings.corrals && CorralPruning::Applies(board)),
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
            Node& node = nodes[id];
            if (node.expanded || node.g + node.h != f)
                continue;
            table.Get(id, position);
            if (rules.IsWon(position))
            {
                Trace(id);
                return Finish(Stop::None);
            }
            if (const Stop stop = Expand(id, deadline); stop != Stop::None)
                return Finish(stop);
        }
        result.exhausted = true;
        return Finish(Stop::None);
    }

private:
    void Open(int id) { open.Push(id, nodes[id].g + nodes[id].h); }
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
        nodes.push_back({-1, 0, static_cast<std::uint16_t>(startBound), 0, -1, false});
        Open(0);
        return true;
    }

    // Expands node `id`, whose position is `position`.
    Stop Expand(int id, const Deadline& deadline)
    {
        Node& node = nodes[id];
        node.expanded = true;
        ++result.nodes;
        // One expansion on a large open board costs about a millisecond, so the clock is read for
        // every one (and for every few pushes within it) to keep the limit to a fraction of that.
        if (deadline.Passed())
            return Stop::Time;
        // Room for this expansion's children and the table's next growth must be left.
        if (Bytes() + table.GrowthBytes() + 4 * position.crates.size() * (table.KeyBytes() + sizeof(Node)) >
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
        for (std::size_t k = 0; k < allowed.size(); ++k)
        {
            if (k % CLOCK_EVERY == CLOCK_EVERY - 1 && deadline.Passed())
                return Stop::Time;
            if (!TryPush(id, allowed[k], lastCell))
                return Stop::Memory;
        }
        for (int later : again)
            Open(later);
        return Stop::None;
    }

    // Makes one push of node `id`'s position and files the position it leads to; false when the
    // table is full.
    bool TryPush(int id, const PushRules::Move& move, int lastCell)
    {
        const int cell = Position::CellOf(position.crates[move.crateIndex]);
        rules.Push(position, occupancy, move.crateIndex, move.direction, outcome);
        if (outcome.kind != PushRules::Kind::Moved)
            return true;
        Position& child = outcome.next;
        child.player = rules.Reach(child, childReached);
        bool inserted = false;
        const int childId = table.FindOrInsert(child, inserted);
        if (childId < 0)
            return false;
        const Node made{id,
                        static_cast<std::uint16_t>(nodes[id].g + 1),
                        NO_BOUND,
                        static_cast<std::uint16_t>(cell),
                        static_cast<std::int8_t>(move.direction),
                        false};
        if (inserted)
        {
            rules.FillOccupancy(child, childOccupancy);
            const int h = bound.Child(child, childOccupancy);
            nodes.push_back(made);
            if (h < PushDistances::DEAD)
            {
                nodes.back().h = static_cast<std::uint16_t>(std::min(h, NO_BOUND - 1));
                if (cell == lastCell)
                    again.push_back(childId);
                else
                    Open(childId);
            }
        }
        else if (nodes[childId].h != NO_BOUND && made.g < nodes[childId].g)
        {
            // Found again by a shorter way: open it again from there.
            const std::uint16_t h = nodes[childId].h;
            nodes[childId] = made;
            nodes[childId].h = h;
            Open(childId);
        }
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
                       Prunings prunings)
    : rules(rules), distances(distances), maxBytes(maxBytes), prunings(prunings)
{
}

PushSearch::Outcome PushSearch::Run(const Deadline& deadline)
{
    return Run(deadline, rules.Start());
}

PushSearch::Outcome PushSearch::Run(const Deadline& deadline, const Position& from)
{
    return SearchRun(rules, distances, maxBytes, prunings).Go(deadline, from);
}

} // namespace Solver
