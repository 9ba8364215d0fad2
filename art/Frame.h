#pragma once

#include "art/Painter.h"

#include <vector>

namespace Art
{

// Places a drawing designed on a 128 x 128 grid (one board cell) anywhere at any size, so that a
// crate or a symbol drawn for the board can be drawn again, larger, on the logo.
struct Frame
{
    float x = 0;
    float y = 0;
    float size = 128;

    float Scale() const { return size / 128.0f; }
    float L(float length) const { return length * Scale(); }
    Point P(float u, float v) const { return {x + u * Scale(), y + v * Scale()}; }
    Rect R(float u0, float v0, float u1, float v1) const
    {
        return {x + u0 * Scale(), y + v0 * Scale(), x + u1 * Scale(), y + v1 * Scale()};
    }
    std::vector<Point> Map(std::initializer_list<Point> points) const
    {
        std::vector<Point> result;
        for (auto p : points)
        {
            result.push_back(P(p.x, p.y));
        }
        return result;
    }
};

} // namespace Art
