/*
 * Searches breadth first from the player's cell, noting for each cell the step that entered it
 * first, then reads the way back from the goal and turns it round. The search state is local, so
 * calls do not affect one another.
 */
#include "rules/WalkRoute.h"

#include "engine/core/GameObject.h"
#include "engine/tiles/TileLayer.h"
#include "rules/Player.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace
{
engine::Vec2 CentreOf(engine::Cell cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}
} // namespace

std::vector<engine::Direction> WalkRoute::Find(const Player& player, engine::Cell goal)
{
    const engine::Cell start = engine::CellUnder(player.Object().Position());
    if (start == goal)
        return {};
    const engine::TileLayer* arrows = player.ArrowsTilemap();
    // Each cell reached, with the direction of the step that reached it first.
    std::unordered_map<engine::Cell, engine::Direction> cameBy;
    std::deque<engine::Cell> frontier{start};
    // The start counts as reached, so no step leads back into it; its direction is a filler, since
    // the walk back stops before reading it.
    cameBy.emplace(start, engine::Direction::Up);
    bool found = false;
    while (!frontier.empty() && !found && static_cast<int>(cameBy.size()) < MAX_CELLS)
    {
        const engine::Cell cell = frontier.front();
        frontier.pop_front();
        for (engine::Direction direction : engine::DIRECTIONS)
        {
            const engine::Cell next = engine::Neighbour(cell, direction);
            // The step is tested from the centre of the cell it would leave, not from where the
            // player stands. A cell already reached keeps its first entry, which is the shortest.
            if (cameBy.contains(next) || (arrows && arrows->HasTile(next)) ||
                player.BlockerOf(CentreOf(cell), engine::VectorOf(direction)))
                continue;
            cameBy.emplace(next, direction);
            if (next == goal)
            {
                found = true;
                break;
            }
            frontier.push_back(next);
        }
    }
    if (!found)
        return {};
    std::vector<engine::Direction> steps;
    for (engine::Cell at = goal; at != start;)
    {
        const engine::Direction way = cameBy.at(at);
        steps.push_back(way);
        at = engine::Neighbour(at, engine::Reverse(way));
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}
