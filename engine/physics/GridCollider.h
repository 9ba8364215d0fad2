#pragma once

#include "engine/physics/Collider.h"
#include "engine/tiles/TileGrid.h"

namespace engine
{

// Makes every cell of the tile layer on the same object that holds a tile a unit box. Tile
// layers lie at the world origin: cell (x, y) covers (x, y) to (x + 1, y + 1).
class GridCollider final : public Cloneable<GridCollider, Collider>
{
public:
    GridCollider() = default;
    GridCollider(const GridCollider& other);
    ~GridCollider() override;

    bool IntersectInCell(Vec2 a, Vec2 b, int cellX, int cellY, float& t) const override;
    // Its tiles, or null while its object has no tile layer.
    const TileGrid* Tiles() const { return grid ? grid : FindGrid(); }
    // Whether the cell is one of its boxes.
    bool HasTileAt(int cellX, int cellY) const
    {
        const TileGrid* tiles = Tiles();
        return tiles && tiles->HasTile({cellX, cellY});
    }

protected:
    void OnAttached() override;

private:
    bool registered = false;
    const TileGrid* FindGrid() const;

    // The grid of the tile layer beside it, found once: components stay on their object for its
    // whole life, and a layer's grid is a member of it.
    mutable const TileGrid* grid = nullptr;
};

} // namespace engine
