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
    Outcome result;
    const Board& board = rules.GetBoard();
    if (!rules.Winnable())
    {
        result.exhausted = true;
        return result;
    }

    std::vector<std::int16_t> occupancy, childOccupancy;
    std::vector<std::uint64_t> reached, childReached;
    PositionTable table(board);
    // A deque grows in blocks: no copy of the whole tree, and no moment with two of it.
    std::deque<Node> nodes;
    OpenList open;
    auto push = [&](int id) { open.Push(id, nodes[id].g + nodes[id].h); };
    auto bytes = [&] { return table.Bytes() + nodes.size() * sizeof(Node) + open.Bytes(); };
    auto finish = [&](bool outOfMemory)
    {
        result.outOfMemory = outOfMemory;
        result.stored = table.Size();
        result.bytes = bytes();
        return result;
    };

    Position start = from;
    rules.FillOccupancy(start, occupancy);
    start.player = rules.Reach(start, reached);
    PushBound bound(distances);
    const int startBound = bound.Of(start, occupancy);
    if (startBound >= PushDistances::DEAD)
    {
        result.exhausted = true;
        return finish(false);
    }
    bool inserted = false;
    table.FindOrInsert(start, inserted);
    nodes.push_back({-1, 0, static_cast<std::uint16_t>(startBound), 0, -1, false});
    push(0);

    CorralPruning corrals(rules);
    const bool useCorrals = prunings.corrals && CorralPruning::Applies(board);
    std::vector<PushRules::Move> allowed;
    const bool preferSameCrate = board.Classic();
    std::vector<int> again;
    PushRules::Outcome outcome;
    Position position;
    int goal = -1;
    int id = 0;
    std::size_t f = 0;
    while (goal < 0)
    {
        if (!open.Pop(id, f))
        {
            result.exhausted = true;
            break;
        }
        Node& node = nodes[id];
        if (node.expanded || node.g + node.h != f)
            continue;
        table.Get(id, position);
        if (rules.IsWon(position))
        {
            goal = id;
            break;
        }
        node.expanded = true;
        const int g = node.g;
        ++result.nodes;
        // One expansion on a large open board costs about a millisecond, so the clock is read for
        // every one (and for every push within it) to keep the limit to a fraction of that.
        if (deadline.Passed())
            return finish(false);
        // Room for this expansion's children and the table's next growth must be left.
        if (bytes() + table.GrowthBytes() + 4 * position.crates.size() * (table.KeyBytes() + sizeof(Node)) >
            maxBytes)
            return finish(true);

        rules.FillOccupancy(position, occupancy);
        rules.Reach(position, reached);
        bound.Parent(position, occupancy);
        // Every push of this position whose crate the player can reach, or only a corral's.
        CorralPruning::Verdict verdict = CorralPruning::Verdict::None;
        if (useCorrals)
            verdict = corrals.Examine(position, occupancy, reached, allowed);
        if (verdict == CorralPruning::Verdict::Dead)
            continue;
        if (verdict == CorralPruning::Verdict::None)
            rules.PushesInReach(position, reached, allowed);
        // Classic boards: the pushes that carry on with the crate pushed last are tried first, so
        // the search finishes one crate's way before it starts to mix in another's.
        const int lastCell =
            preferSameCrate && node.parent >= 0 ? board.Step(node.crateCell, node.direction) : -1;
        again.clear();
        for (std::size_t k = 0; k < allowed.size(); ++k)
        {
            const int i = allowed[k].crateIndex, dir = allowed[k].direction;
            const int cell = Position::CellOf(position.crates[i]);
            if (k % CLOCK_EVERY == CLOCK_EVERY - 1 && deadline.Passed())
                return finish(false);
            rules.Push(position, occupancy, i, dir, outcome);
            if (outcome.kind != PushRules::Kind::Moved)
                continue;
            Position& child = outcome.next;
            child.player = rules.Reach(child, childReached);
            const int childId = table.FindOrInsert(child, inserted);
            if (childId < 0)
                return finish(true);
            const Node made{id,
                            static_cast<std::uint16_t>(g + 1),
                            NO_BOUND,
                            static_cast<std::uint16_t>(cell),
                            static_cast<std::int8_t>(dir),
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
                        push(childId);
                }
            }
            else if (nodes[childId].h != NO_BOUND && g + 1 < nodes[childId].g)
            {
                // Found again by a shorter way: open it again from there.
                const std::uint16_t h = nodes[childId].h;
                nodes[childId] = made;
                nodes[childId].h = h;
                push(childId);
            }
        }
        for (int later : again)
            push(later);
    }

    if (goal >= 0)
    {
        result.found = true;
        for (int at = goal; nodes[at].parent >= 0; at = nodes[at].parent)
            result.pushes.push_back({nodes[at].crateCell, nodes[at].direction});
        std::reverse(result.pushes.begin(), result.pushes.end());
    }
    return finish(false);
}

} // namespace Solver
