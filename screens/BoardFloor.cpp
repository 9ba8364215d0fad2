/*
 * Waits, frame by frame, until the level has been built, then works out which cells lie inside the
 * walls and puts a floor tile on each. Lay gathers the starting cells and the rectangle around
 * walls, tiles and pieces; FloorCells fills outward from those cells, and the result goes onto the
 * tile layer of the component's own object. The bounds are one span per row, and a plain rectangle
 * is first turned into such spans, so both forms go through the same fill.
 */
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
                                                 const std::vector<engine::Cell>& seeds,
                                                 const std::vector<RowSpan>& rows)
{
    std::vector<engine::Cell> cells;
    if (rows.empty())
        return cells;
    // Rows must run from the top down without gaps, because a row is found by its distance from
    // the first: with top 5, a cell at y 3 is looked up in rows[2].
    const long long top = rows.front().y;
    auto inside = [&](engine::Cell c)
    {
        const long long index = top - c.y;
        if (index < 0 || index >= static_cast<long long>(rows.size()))
            return false;
        const RowSpan& row = rows[static_cast<std::size_t>(index)];
        return c.x >= row.firstX && c.x <= row.lastX;
    };
    std::unordered_set<engine::Cell> reached;
    std::vector<engine::Cell> open;
    bool escaped = false;
    // Only a cell new to the set is pushed, so duplicate seeds do no harm and the fill is sure to
    // end.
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
            // One step out of bounds means the walls do not close. The partial fill is then
            // dropped, and every cell of the rows without a wall is floored instead.
            if (!inside(next))
            {
                escaped = true;
                break;
            }
            if (!walls.HasTile(next) && reached.insert(next).second)
                open.push_back(next);
        }
    }
    if (escaped)
    {
        for (const RowSpan& row : rows)
            for (int x = row.firstX; x <= row.lastX; ++x)
                if (!walls.HasTile({x, row.y}))
                    cells.push_back({x, row.y});
    }
    else
        cells.assign(reached.begin(), reached.end());
    // The set has no order of its own; sorting makes the result independent of how the cells were
    // reached.
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<engine::Cell> BoardFloor::FloorCells(const engine::TileLayer& walls,
                                                 const std::vector<engine::Cell>& seeds, engine::Cell min,
                                                 engine::Cell max)
{
    std::vector<RowSpan> rows;
    // Counts down because the row lookup needs the highest row first: y from 0 to 2 gives the rows
    // 2, 1, 0.
    for (int y = max.y; y >= min.y; --y)
        rows.push_back({y, min.x, max.x});
    return FloorCells(walls, seeds, rows);
}

void BoardFloor::OnFrame()
{
    if (!laid && isBuilt && isBuilt())
        Lay();
}

void BoardFloor::Lay()
{
    // Set before the early returns, so a missing layer or an empty board ends the matter instead
    // of being tried again each frame.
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
        // The first cell sets both corners; growing from their initial value would pull that cell
        // into the rectangle too.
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
    // Walls widen the rectangle but are no starting points for the fill.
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

    // The level's own rows bound the fill, so pieces far apart never floor the plain between them.
    std::vector<RowSpan> rows = levelRows ? levelRows() : std::vector<RowSpan>{};
    const auto tile =
        std::make_shared<engine::Tile>(FLOOR_TILE, engine::Runtime::Current().Pictures().Find(FLOOR_TILE));
    for (engine::Cell cell :
         rows.empty() ? FloorCells(*wallGrid, seeds, min, max) : FloorCells(*wallGrid, seeds, rows))
        floor->SetTile(cell, tile);
}
