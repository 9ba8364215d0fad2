#include "engine/physics/Collider.h"

#include <algorithm>
#include <utility>

namespace engine
{

bool Collider::IntersectBox(Vec2 a, Vec2 b, Vec2 boxMin, Vec2 boxMax, float& t)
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
