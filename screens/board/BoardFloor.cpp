#include "screens/board/BoardFloor.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/PictureLibrary.h"
#include "engine/tiles/Direction.h"
#include "engine/tiles/TileLayer.h"
#include "rules/Player.h"

#include <algorithm>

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
    // The level's own cells, row after row, as one flat array of marks: the fill costs a few
    // operations a cell on any board, with no hashing.
    std::vector<std::size_t> rowStart(rows.size() + 1, 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rowStart[i + 1] =
            rowStart[i] + static_cast<std::size_t>(std::max(0, rows[i].lastX - rows[i].firstX + 1));
    constexpr std::size_t OUTSIDE = static_cast<std::size_t>(-1);
    const long long top = rows.front().y;
    auto slotOf = [&](engine::Cell c)
    {
        const long long index = top - c.y;
        if (index < 0 || index >= static_cast<long long>(rows.size()))
            return OUTSIDE;
        const RowSpan& row = rows[static_cast<std::size_t>(index)];
        if (c.x < row.firstX || c.x > row.lastX)
            return OUTSIDE;
        return rowStart[static_cast<std::size_t>(index)] + static_cast<std::size_t>(c.x - row.firstX);
    };
    std::vector<unsigned char> reached(rowStart.back(), 0);
    std::vector<engine::Cell> open;
    auto reach = [&](engine::Cell c, std::size_t slot)
    {
        if (!reached[slot] && !walls.HasTile(c))
        {
            reached[slot] = 1;
            open.push_back(c);
        }
    };
    for (engine::Cell seed : seeds)
        if (std::size_t slot = slotOf(seed); slot != OUTSIDE)
            reach(seed, slot);
    bool escaped = false;
    while (!open.empty() && !escaped)
    {
        engine::Cell at = open.back();
        open.pop_back();
        for (engine::Cell next : {engine::Cell{at.x + 1, at.y}, engine::Cell{at.x - 1, at.y},
                                  engine::Cell{at.x, at.y + 1}, engine::Cell{at.x, at.y - 1}})
        {
            const std::size_t slot = slotOf(next);
            if (slot == OUTSIDE)
            {
                escaped = true;
                break;
            }
            reach(next, slot);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int x = rows[i].firstX; x <= rows[i].lastX; ++x)
            if (escaped ? !walls.HasTile({x, rows[i].y})
                        : reached[rowStart[i] + static_cast<std::size_t>(x - rows[i].firstX)])
                cells.push_back({x, rows[i].y});
    return cells;
}

std::vector<engine::Cell> BoardFloor::FloorCells(const engine::TileLayer& walls,
                                                 const std::vector<engine::Cell>& seeds, engine::Cell min,
                                                 engine::Cell max)
{
    std::vector<RowSpan> rows;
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

    // The level's own rows bound the fill, so pieces far apart never floor the plain between them.
    std::vector<RowSpan> rows = levelRows ? levelRows() : std::vector<RowSpan>{};
    const auto tile =
        std::make_shared<engine::Tile>(FLOOR_TILE, engine::Runtime::Current().Pictures().Find(FLOOR_TILE));
    for (engine::Cell cell :
         rows.empty() ? FloorCells(*wallGrid, seeds, min, max) : FloorCells(*wallGrid, seeds, rows))
        floor->SetTile(cell, tile);
}
