/*
 * Computes the box's corners from its object's position and has the physics world index it again
 * whenever it moves or changes size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

// Registration and cell data are not copied; the copy joins the world in its own OnAttached.
BoxCollider::BoxCollider(const BoxCollider& other) : Cloneable(other), size(other.size)
{
    SetEnabled(other.Enabled());
}

BoxCollider::~BoxCollider()
{
    if (registered && Runtime::Exists())
        Runtime::Current().Physics().Remove(*this);
}

void BoxCollider::SetSize(Vec2 value)
{
    size = value;
    OnPositionChanged();
}

// Size 0.9 at (2, 3) gives (1.55, 2.55).
Vec2 BoxCollider::Min() const
{
    Vec2 centre = Object().Position().XY();
    return {centre.x - size.x / 2, centre.y - size.y / 2};
}

Vec2 BoxCollider::Max() const
{
    Vec2 centre = Object().Position().XY();
    return {centre.x + size.x / 2, centre.y + size.y / 2};
}

bool BoxCollider::IntersectInCell(Vec2 a, Vec2 b, int, int, float& t) const
{
    return IntersectBox(a, b, Min(), Max(), t);
}

void BoxCollider::OnAttached()
{
    Collider::OnAttached();
    Runtime::Current().Physics().Index(*this);
    registered = true;
}

void BoxCollider::OnPositionChanged()
{
    // Before attachment a new size is only stored; OnAttached indexes it.
    if (registered)
        Runtime::Current().Physics().Index(*this);
}

} // namespace engine
