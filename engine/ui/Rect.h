#pragma once

#include "engine/core/Vector.h"

namespace engine
{

// A rectangle on the canvas: origin top-left, y down, in canvas units (see Canvas).
struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    Vec2 Size() const { return {width, height}; }
    Rect Offset(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    // Every coordinate times `factor`, as seen from the origin.
    Rect Scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
};

} // namespace engine
