/*
 * Holds a requested position until the physics step applies it, keeping only the latest request.
 */
#include "engine/physics/Body.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

Body::~Body()
{
    if (registered && Runtime::Exists())
        Runtime::Current().Physics().RemoveBody(*this);
}

void Body::OnAttached()
{
    Runtime::Current().Physics().AddBody(*this);
    registered = true;
}

void Body::MovePosition(Vec2 position)
{
    requested = position;
    pending = true;
    // One queue entry is enough: asking for (1, 0) and then (2, 0) only overwrites requested.
    if (!queued && registered)
    {
        queued = true;
        Runtime::Current().Physics().RequestMove(*this);
    }
}

Vec2 Body::Position() const
{
    return pending ? requested : Object().Position().XY();
}

void Body::ApplyPendingMove()
{
    if (!pending)
        return;
    // Cleared before the active check, so an inactive object's request is dropped rather than kept
    // for later.
    pending = false;
    if (!Object().ActiveInHierarchy())
        return;
    applying = true;
    Object().SetPosition(Vec3(requested, Object().Position().z));
    applying = false;
}

void Body::OnPositionChanged()
{
    if (!applying)
        pending = false;
}

} // namespace engine
