#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

class TileLayer;

// Makes every cell of the tile layer on the same object that holds a tile a unit box. Tile
// layers lie at the world origin: cell (x, y) covers (x, y) to (x + 1, y + 1).
class GridCollider final : public Cloneable<GridCollider, Collider>
{
public:
    GridCollider() = default;
    GridCollider(const GridCollider& other);
    ~GridCollider() override;

    bool IntersectInCell(Vec2 a, Vec2 b, int cellX, int cellY, float& t) const override;
    // Whether the cell is one of its boxes.
    bool HasTileAt(int cellX, int cellY) const;

protected:
    void OnAttached() override;

private:
    bool registered = false;
    // The tile layer beside it, found once: components stay on their object for its whole life.
    mutable const TileLayer* layer = nullptr;
};

} // namespace engine
