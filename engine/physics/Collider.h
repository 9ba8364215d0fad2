#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector.h"

#include <algorithm>
#include <utility>

namespace engine
{

// Something a line cast can hit. Switching it off (SetEnabled(false)) hides it from casts.
// It keeps the one thing a cast asks of its object, the object's layer bit while it counts
// (enabled and active in the hierarchy), so a cast never has to walk up the hierarchy.
class Collider : public Component
{
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // The layer bit of its object while enabled and active in the hierarchy, else 0: a cast
    // against `mask` counts it when `HitBits() & mask`.
    LayerMask HitBits() const { return hitBits; }

    // The smallest fraction t in [0, 1] at which the segment from a to b touches this collider
    // (0 when a lies inside), for the part of it that covers `cell`; false when it misses.
    virtual bool IntersectInCell(Vec2 a, Vec2 b, int cellX, int cellY, float& t) const = 0;

    // Slab test of the segment against an axis-aligned box. Inline: a cast runs it for every
    // cell and box it meets.
    static bool IntersectBox(Vec2 a, Vec2 b, Vec2 boxMin, Vec2 boxMax, float& t);

protected:
    void OnAttached() override;
    void OnActiveOrLayerChanged() override;

private:
    void RefreshHitBits();

    bool enabled = true;
    LayerMask hitBits = 0;
};

inline bool Collider::IntersectBox(Vec2 a, Vec2 b, Vec2 boxMin, Vec2 boxMax, float& t)
{
    float enter = 0;
    float leave = 1;
    const float start[2] = {a.x, a.y};
    const float delta[2] = {b.x - a.x, b.y - a.y};
    const float low[2] = {boxMin.x, boxMin.y};
    const float high[2] = {boxMax.x, boxMax.y};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (delta[axis] == 0)
        {
            if (start[axis] < low[axis] || start[axis] > high[axis])
                return false;
            continue;
        }
        float t0 = (low[axis] - start[axis]) / delta[axis];
        float t1 = (high[axis] - start[axis]) / delta[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    t = enter;
    return true;
}

} // namespace engine
