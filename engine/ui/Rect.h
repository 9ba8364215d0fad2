#pragma once

#include "engine/core/Vector.h"

namespace engine
{

// A rectangle on the 1080 x 1920 canvas: origin top-left, y down, in canvas pixels.
struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    Rect Offset(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
};

inline constexpr float CANVAS_WIDTH = 1080;
inline constexpr float CANVAS_HEIGHT = 1920;

} // namespace engine
