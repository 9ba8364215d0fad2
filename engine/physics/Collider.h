#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine
{

// Something a line cast can hit. Switching it off (SetEnabled(false)) hides it from casts.
class Collider : public Component
{
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    // The smallest fraction t in [0, 1] at which the segment from a to b touches this collider
    // (0 when a lies inside), for the part of it that covers `cell`; false when it misses.
    virtual bool IntersectInCell(Vec2 a, Vec2 b, int cellX, int cellY, float& t) const = 0;

    // Slab test of the segment against an axis-aligned box.
    static bool IntersectBox(Vec2 a, Vec2 b, Vec2 boxMin, Vec2 boxMax, float& t);

private:
    bool enabled = true;
};

} // namespace engine
