#include "screens/BoardFloor.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/PictureLibrary.h"
#include "engine/tiles/Direction.h"
#include "engine/tiles/TileLayer.h"
#include "rules/Player.h"

#include <algorithm>
#include <unordered_set>

namespace
{
engine::Cell CellOf(const engine::GameObject& object)
{
    return engine::CellUnder(object.Position());
}

void Grow(engine::Cell& min, engine::Cell& max, engine::Cell cell)
{
    min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
    max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
}
} // namespace

std::vector<engine::Cell> BoardFloor::FloorCells(const engine::TileLayer& walls,
                                                 const std::vector<engine::Cell>& seeds, engine::Cell min,
                                                 engine::Cell max)
{
    auto inside = [&](engine::Cell c)
    { return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y; };
    std::unordered_set<engine::Cell> reached;
    std::vector<engine::Cell> open;
    bool escaped = false;
    for (engine::Cell seed : seeds)
        if (inside(seed) && !walls.HasTile(seed) && reached.insert(seed).second)
            open.push_back(seed);
    while (!open.empty() && !escaped)
    {
        engine::Cell at = open.back();
        open.pop_back();
        for (engine::Cell next : {engine::Cell{at.x + 1, at.y}, engine::Cell{at.x - 1, at.y},
                                  engine::Cell{at.x, at.y + 1}, engine::Cell{at.x, at.y - 1}})
        {
            if (walls.HasTile(next))
                continue;
            if (!inside(next))
            {
                escaped = true;
                break;
            }
            if (reached.insert(next).second)
                open.push_back(next);
        }
    }
    std::vector<engine::Cell> cells;
    if (escaped)
    {
        for (int y = min.y; y <= max.y; ++y)
            for (int x = min.x; x <= max.x; ++x)
                if (!walls.HasTile({x, y}))
                    cells.push_back({x, y});
    }
    else
        cells.assign(reached.begin(), reached.end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

void BoardFloor::OnFrame()
{
    if (!laid && isBuilt && isBuilt())
        Lay();
}

void BoardFloor::Lay()
{
    laid = true;
    auto* floor = Object().Get<engine::TileLayer>();
    const engine::TileLayer* wallGrid = walls.Get();
    if (!floor || !wallGrid)
        return;

    std::vector<engine::Cell> seeds;
    bool any = false;
    engine::Cell min{}, max{};
    auto note = [&](engine::Cell cell)
    {
        if (!any)
            min = max = cell;
        any = true;
        Grow(min, max, cell);
    };
    auto seed = [&](engine::Cell cell)
    {
        seeds.push_back(cell);
        note(cell);
    };
    wallGrid->Grid().ForEach([&](engine::Cell cell, const engine::TileRef&) { note(cell); });
    for (const auto& grid : grids)
        if (const engine::TileLayer* layer = grid.Get(); layer && layer != wallGrid)
            layer->Grid().ForEach([&](engine::Cell cell, const engine::TileRef&) { seed(cell); });
    if (Player* piece = player.Get())
        seed(CellOf(piece->Object()));
    for (const engine::ObjectRef& holder : {crateHolder, holeHolder})
        if (engine::GameObject* parent = holder.Get())
            for (engine::GameObject* child : parent->Children())
                seed(CellOf(*child));
    if (!any)
        return;

    const auto tile =
        std::make_shared<engine::Tile>(FLOOR_TILE, engine::Runtime::Current().Pictures().Find(FLOOR_TILE));
    for (engine::Cell cell : FloorCells(*wallGrid, seeds, min, max))
        floor->SetTile(cell, tile);
}
