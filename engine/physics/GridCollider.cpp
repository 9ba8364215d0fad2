/*
 * Enters a tile layer's collider in the physics world on attachment, withdraws it on destruction,
 * and tests segments against single tile cells.
 */
#include "engine/physics/GridCollider.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tiles/TileLayer.h"

namespace engine
{

// `registered` and `grid` keep their defaults, so a copy registers itself and looks up its own
// object's tiles.
GridCollider::GridCollider(const GridCollider& other) : Cloneable(other)
{
    SetEnabled(other.Enabled());
}

GridCollider::~GridCollider()
{
    if (registered && Runtime::Exists())
        Runtime::Current().Physics().RemoveGrid(*this);
}

void GridCollider::OnAttached()
{
    Collider::OnAttached();
    Runtime::Current().Physics().AddGrid(*this);
    registered = true;
}

const TileGrid* GridCollider::FindGrid() const
{
    // Without a layer `grid` stays null, so the next call searches again.
    if (const TileLayer* layer = Object().Get<TileLayer>())
        grid = &layer->Grid();
    return grid;
}

bool GridCollider::IntersectInCell(Vec2 a, Vec2 b, int cellX, int cellY, float& t) const
{
    if (!HasTileAt(cellX, cellY))
        return false;
    Vec2 low{static_cast<float>(cellX), static_cast<float>(cellY)};
    return IntersectBox(a, b, low, low + Vec2{1, 1}, t);
}

} // namespace engine
