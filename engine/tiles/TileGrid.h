#pragma once

#include "engine/tiles/Cell.h"
#include "engine/tiles/Tile.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine
{

// A sparse grid of tiles, at most one per cell, over the whole int plane (negative cells
// included). Plain data: placing it in the world and drawing it belong to whoever holds it.
// Setting, testing and getting a cell take constant time, so boards of a million cells stay fast.
class TileGrid
{
public:
    // Replaces the cell's tile; a null tile empties the cell.
    void SetTile(Cell cell, TileRef tile);
    bool HasTile(Cell cell) const;
    // The cell's tile, or null when it has none.
    TileRef GetTile(Cell cell) const;
    void ClearAllTiles();
    // The cell that holds the world position: each coordinate rounded down, so (-0.5, 2.3) is in
    // cell (-1, 2). Coordinates beyond the int range give the outermost cell.
    static Cell WorldToCell(float x, float y);

    std::size_t Count() const { return tiles.size(); }
    // Calls f(Cell, const TileRef&) once for every tile, in no particular order. f must not
    // change this grid.
    template <class F> void ForEach(F f) const
    {
        for (const auto& [cell, tile] : tiles)
            f(cell, tile);
    }
    // The lowest and highest used x and y, as (min, max) cells; none for an empty grid.
    std::optional<std::pair<Cell, Cell>> Bounds() const;

private:
    std::unordered_map<Cell, TileRef> tiles;
    // Bounds are asked for every frame by the camera but change rarely: kept until a removal
    // may have shrunk them.
    mutable std::optional<std::pair<Cell, Cell>> bounds;
    mutable bool boundsKnown = true;
};

} // namespace engine
