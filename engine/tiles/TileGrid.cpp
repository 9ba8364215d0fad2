#include "engine/tiles/TileGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine
{

namespace
{

int FloorToInt(float value)
{
    const double floored = std::floor(static_cast<double>(value));
    // Written so that NaN, which fails every comparison, lands on the low end too.
    if (!(floored >= static_cast<double>(INT_MIN)))
        return INT_MIN;
    if (floored > static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(floored);
}

void Extend(std::optional<std::pair<Cell, Cell>>& bounds, Cell cell)
{
    if (!bounds)
    {
        bounds.emplace(cell, cell);
        return;
    }
    auto& [low, high] = *bounds;
    low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
}

} // namespace

void TileGrid::SetTile(Cell cell, TileRef tile)
{
    if (!tile)
    {
        if (tiles.erase(cell) > 0)
            boundsKnown = false;
        return;
    }
    tiles.insert_or_assign(cell, std::move(tile));
    if (boundsKnown)
        Extend(bounds, cell);
}

bool TileGrid::HasTile(Cell cell) const
{
    return tiles.count(cell) > 0;
}

TileRef TileGrid::GetTile(Cell cell) const
{
    const auto it = tiles.find(cell);
    return it == tiles.end() ? nullptr : it->second;
}

void TileGrid::ClearAllTiles()
{
    tiles.clear();
    bounds.reset();
    boundsKnown = true;
}

Cell TileGrid::WorldToCell(float x, float y)
{
    return {FloorToInt(x), FloorToInt(y)};
}

std::optional<std::pair<Cell, Cell>> TileGrid::Bounds() const
{
    if (!boundsKnown)
    {
        bounds.reset();
        for (const auto& entry : tiles)
            Extend(bounds, entry.first);
        boundsKnown = true;
    }
    return bounds;
}

} // namespace engine
