#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Art
{

// A point in pixel units of the picture being painted; y grows downwards.
struct Point
{
    float x = 0;
    float y = 0;
};

// An axis-aligned rectangle in pixel units: from (x0, y0) at the top-left to (x1, y1).
struct Rect
{
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    Point Center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    Rect Inset(float amount) const { return {x0 + amount, y0 + amount, x1 - amount, y1 - amount}; }
    Rect Offset(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

// The colour a shape is filled with: one colour, or a vertical gradient from `top` at y0 to
// `bottom` at y1 (picture rows, clamped outside that band).
struct Brush
{
    engine::Color top;
    engine::Color bottom;
    float y0 = 0;
    float y1 = 0;

    static Brush Solid(engine::Color color) { return {color, color, 0, 0}; }
    static Brush Vertical(engine::Color top, engine::Color bottom, float y0, float y1)
    {
        return {top, bottom, y0, y1};
    }
    engine::Color At(float y) const;
};

// A small anti-aliased rasteriser drawing straight into an engine::Picture. Every shape is
// described by its signed distance from the pixel centre, so edges get an exact-looking one-pixel
// ramp without supersampling; soft shadows widen that ramp. Shapes are composited "source over"
// in straight alpha, or, in erase mode, cut their coverage out of the picture's alpha. Coordinates
// are design units: a painter paints a drawing designed at one size into a picture of any size,
// each design unit scaleX pixels across and scaleY pixels down (lengths such as radii and widths
// take their mean), so a picture painted at the size it is shown needs no resizing. At scale 1 a
// unit is a pixel, with pixel (i, j) covering [i, i + 1) x [j, j + 1); anything outside the picture
// is clipped. The painter holds a reference: the picture must outlive it.
class Painter
{
public:
    enum class Mode
    {
        Over,
        Erase
    };

    explicit Painter(engine::Picture& target);
    Painter(engine::Picture& target, float scaleX, float scaleY);

    // A transparent picture of the given size, ready to paint.
    static engine::Picture Blank(const char* name, int width, int height);

    // A transparent picture for a design of width x height units at this painter's scale, to be
    // painted at the same scale and drawn in with Draw.
    engine::Picture Layer(const char* name, int width, int height) const;
    // The picture being painted, for work on its pixels (such as mirroring) once painted.
    engine::Picture& Target() { return picture; }
    float ScaleX() const { return scaleX; }
    float ScaleY() const { return scaleY; }

    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

    // Replaces every pixel, ignoring the mode.
    void Fill(engine::Color color);
    void FillRect(const Rect& rect, const Brush& brush);
    void FillRoundedRect(const Rect& rect, float radius, const Brush& brush);
    // An outline of the given thickness centred on the rounded rectangle's edge.
    void StrokeRoundedRect(const Rect& rect, float radius, float thickness, const Brush& brush);
    void FillCircle(Point center, float radius, const Brush& brush);
    void StrokeCircle(Point center, float radius, float thickness, const Brush& brush);
    void FillEllipse(Point center, float radiusX, float radiusY, const Brush& brush);
    // An arc with round caps, angles in radians measured clockwise from the +x axis (y is down).
    void StrokeArc(Point center, float radius, float startAngle, float endAngle, float thickness,
                   const Brush& brush);
    // Any simple polygon (either winding); cornerRadius grows it outwards with rounded corners.
    void FillPolygon(std::span<const Point> points, const Brush& brush, float cornerRadius = 0);
    // A line with round caps.
    void Line(Point a, Point b, float thickness, const Brush& brush);
    void Polyline(std::span<const Point> points, float thickness, const Brush& brush);
    // A blurred copy of a rounded rectangle: full colour inside, fading to nothing over `blur`
    // pixels on both sides of the edge.
    void SoftRoundedRect(const Rect& rect, float radius, float blur, engine::Color color);
    void SoftCircle(Point center, float radius, float blur, engine::Color color);
    void SoftEllipse(Point center, float radiusX, float radiusY, float blur, engine::Color color);
    // Composites a whole picture, painted at this painter's scale (a Layer), with its top-left
    // corner at (left, top) rounded to the nearest pixel, as the mode says.
    void Draw(const engine::Picture& source, float left, float top);
    // Composites a colour over one pixel (x, y in pixels, not design units) with the given coverage
    // from 0 to 1.
    void Blend(int x, int y, engine::Color color, float coverage);

    // Outline helpers for polygons.
    static std::vector<Point> Star(Point center, float outerRadius, float innerRadius, int tips,
                                   float rotation);
    static std::vector<Point> RegularPolygon(Point center, float radius, int sides, float rotation);

    static std::uint32_t Pack(engine::Color color);
    static engine::Color Unpack(std::uint32_t pixel);

private:
    struct Span
    {
        int x0, y0, x1, y1;
    };
    Span Clip(const Rect& bounds) const;
    template <class Distance, class Ramp>
    void Walk(const Span& span, const Brush& brush, float inner, float outer, Distance distance, Ramp ramp);
    template <class Distance> void Cover(const Rect& bounds, const Brush& brush, Distance distance);
    template <class Distance>
    void CoverSoft(const Rect& bounds, float blur, engine::Color color, Distance distance);
    void BlendRun(int x0, int x1, int y, engine::Color color, float coverage);
    void Composite(std::uint32_t& pixel, std::uint32_t ink, std::uint32_t alpha) const;
    // Design units to pixels.
    Point Map(Point point) const;
    Rect Map(const Rect& rect) const;
    std::vector<Point> Map(std::span<const Point> points) const;
    Brush Map(const Brush& brush) const;
    float Scaled(float length) const;

    engine::Picture& picture;
    float scaleX = 1;
    float scaleY = 1;
    float lengthScale = 1;
    Mode mode = Mode::Over;
};

} // namespace Art
