/*
 * Finds a shortest list of pushes by an A* search over positions. Each position gets an id from
 * PositionTable, and the node with that id holds its cost so far, its bound and the push that led
 * to it. Ids wait in buckets by the sum of cost and bound, and the lowest bucket is served first.
 * The search ends at a won position, with no ids left, or when time or memory runs out.
 */
#include "tools/PushSearch.h"

#include "tools/PositionTable.h"
#include "tools/PushBound.h"

#include <algorithm>
#include <cstdint>

namespace Solver
{

namespace
{

constexpr std::size_t MEMORY_LIMIT = std::size_t{768} << 20;

// The node's index equals the position's table id. g counts the pushes made and h is the bound on
// those to come, with 0xFFFF for a dead position. crateCell is where the pushed crate stood before
// the push.
struct Node
{
    std::int32_t parent;
    std::uint16_t g;
    std::uint16_t h;
    std::uint16_t crateCell;
    std::int8_t direction;
    bool expanded;
};

} // namespace

PushSearch::PushSearch(const PushRules& rules, const PushDistances& distances)
    : rules(rules), distances(distances)
{
}

PushSearch::Outcome PushSearch::Run(const Deadline& deadline)
{
    return Run(deadline, rules.Start());
}

PushSearch::Outcome PushSearch::Run(const Deadline& deadline, const Position& from)
{
    Outcome result;
    auto OutOfTime = [&] { return deadline.Passed(); };
    const Board& board = rules.GetBoard();
    // A level that cannot be won counts as fully searched, which tells a proven "no" from a search
    // that gave up.
    if (!rules.Winnable())
    {
        result.exhausted = true;
        return result;
    }

    std::vector<std::int16_t> occupancy, childOccupancy;
    std::vector<std::uint64_t> reached, childReached;
    PositionTable table(static_cast<int>(board.Crates().size()));
    std::vector<Node> nodes;
    std::vector<std::vector<int>> open;
    auto push = [&](int id)
    {
        const std::size_t f = nodes[id].g + nodes[id].h;
        if (open.size() <= f)
            open.resize(f + 1);
        open[f].push_back(id);
    };

    Position start = from;
    rules.FillOccupancy(start, occupancy);
    // Reach needs the player's real cell, which is then replaced by the smallest cell of the area,
    // so that standing elsewhere in it gives no new position.
    start.player = rules.Reach(start, reached);
    PushBound bound(distances);
    const int startBound = bound.Of(start, occupancy);
    if (startBound >= PushDistances::DEAD)
    {
        result.exhausted = true;
        return result;
    }
    bool inserted = false;
    table.FindOrInsert(start, inserted);
    nodes.push_back({-1, 0, static_cast<std::uint16_t>(startBound), 0, -1, false});
    push(0);

    PushRules::Outcome outcome;
    std::size_t f = 0;
    int goal = -1;
    while (goal < 0)
    {
        // The scan never goes back to a lower bucket, so it relies on a push not lowering g + h.
        while (f < open.size() && open[f].empty())
            ++f;
        if (f >= open.size())
        {
            result.exhausted = true;
            break;
        }
        const int id = open[f].back();
        open[f].pop_back();
        Node& node = nodes[id];
        // A reopened node is queued again without removing its old entry. That entry is recognised
        // by a sum that no longer fits its bucket, or by a node already expanded.
        if (node.expanded || node.g + node.h != f)
            continue;
        const Position position = table.Get(id);
        // Tested when a position is taken out and not when it is found, since a cheaper way to it
        // may turn up while it waits.
        if (rules.IsWon(position))
        {
            goal = id;
            break;
        }
        node.expanded = true;
        // Copied because adding children can move the nodes in memory, after which the reference
        // must not be used.
        const int g = node.g;
        ++result.nodes;
        // One expansion on a large open board costs about a millisecond, so the clock is read for
        // every one (and for every push within it) to keep the limit to a fraction of that.
        if (OutOfTime())
            break;
        if (table.Bytes() + nodes.capacity() * sizeof(Node) > MEMORY_LIMIT)
        {
            result.outOfMemory = true;
            break;
        }

        rules.FillOccupancy(position, occupancy);
        rules.Reach(position, reached);
        bound.Parent(position, occupancy);
        for (std::size_t i = 0; i < position.crates.size(); ++i)
        {
            const int cell = Position::CellOf(position.crates[i]);
            for (int dir = 0; dir < DIRECTION_COUNT; ++dir)
            {
                if (!PushRules::InRegion(reached, board.Step(cell, Opposite(dir))))
                    continue;
                // Running out of time sets no flag, so the result is neither found, exhausted nor
                // outOfMemory.
                if (OutOfTime())
                    return result;
                rules.Push(position, occupancy, static_cast<int>(i), dir, outcome);
                if (outcome.kind != PushRules::Kind::Moved)
                    continue;
                Position& child = outcome.next;
                child.player = rules.Reach(child, childReached);
                const int childId = table.FindOrInsert(child, inserted);
                if (inserted)
                {
                    rules.FillOccupancy(child, childOccupancy);
                    const int h = bound.Child(child, childOccupancy);
                    // Dead children get a node as well, or ids and indexes would drift apart. They
                    // are never queued, and their h of 0xFFFF keeps them from being reopened
                    // below.
                    nodes.push_back({id, static_cast<std::uint16_t>(g + 1),
                                     static_cast<std::uint16_t>(std::min(h, 0xFFFF)),
                                     static_cast<std::uint16_t>(cell), static_cast<std::int8_t>(dir), false});
                    if (h < PushDistances::DEAD)
                        push(childId);
                }
                else if (nodes[childId].h != 0xFFFF && g + 1 < nodes[childId].g)
                {
                    // A shorter way was found, say 5 pushes instead of 7. The bound depends on the
                    // position alone and is kept, while the cleared expanded flag lets the
                    // children be updated too.
                    Node& again = nodes[childId];
                    again = {id,
                             static_cast<std::uint16_t>(g + 1),
                             again.h,
                             static_cast<std::uint16_t>(cell),
                             static_cast<std::int8_t>(dir),
                             false};
                    push(childId);
                }
            }
        }
    }

    if (goal >= 0)
    {
        result.found = true;
        // Walks back to the start, whose parent is -1, and so collects the last push first.
        for (int id = goal; nodes[id].parent >= 0; id = nodes[id].parent)
            result.pushes.push_back({nodes[id].crateCell, nodes[id].direction});
        std::reverse(result.pushes.begin(), result.pushes.end());
    }
    return result;
}

} // namespace Solver
