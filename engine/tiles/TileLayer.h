#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Picture.h"
#include "engine/tiles/TileGrid.h"

namespace engine
{

// A tile grid placed in the world (at the origin), drawn in sorting order below the sprites.
class TileLayer : public Cloneable<TileLayer>
{
public:
    TileLayer() = default;
    TileLayer(const TileLayer& other) = default;

    TileGrid& Grid() { return grid; }
    const TileGrid& Grid() const { return grid; }

    void SetTile(Cell cell, TileRef tile) { grid.SetTile(cell, std::move(tile)); }
    bool HasTile(Cell cell) const { return grid.HasTile(cell); }
    TileRef GetTile(Cell cell) const { return grid.GetTile(cell); }
    void ClearAllTiles() { grid.ClearAllTiles(); }
    static Cell WorldToCell(Vec3 position) { return TileGrid::WorldToCell(position.x, position.y); }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order)
    {
        if (order != sortingOrder)
            ++lookChanges;
        sortingOrder = order;
    }
    Color Tint() const { return tint; }
    void SetTint(Color value)
    {
        if (value != tint)
            ++lookChanges;
        tint = value;
    }
    // Counts changes of the layer's own look (tint, order); its tiles count in its grid.
    std::uint64_t LookChanges() const { return lookChanges; }

private:
    TileGrid grid;
    int sortingOrder = 0;
    Color tint;
    std::uint64_t lookChanges = 0;
};

} // namespace engine
