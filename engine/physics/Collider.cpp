/*
 * Keeps hitBits in step with the enabled flag and the object's active state and layer.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"

namespace engine
{

void Collider::SetEnabled(bool value)
{
    enabled = value;
    RefreshHitBits();
}

void Collider::OnAttached()
{
    RefreshHitBits();
}

void Collider::OnActiveOrLayerChanged()
{
    RefreshHitBits();
}

void Collider::RefreshHitBits()
{
    // Layer 3 gives 8. HasObject comes first because SetEnabled can run before attachment.
    hitBits = enabled && HasObject() && Object().ActiveInHierarchy() ? LayerMask{1u} << Object().Layer() : 0;
}

} // namespace engine
