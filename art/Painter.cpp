/*
 * Draws anti-aliased shapes into a picture of packed 32-bit pixels with straight alpha. Shape
 * calls take design coordinates, turn them into pixels with Map and Scaled, and describe the shape
 * by a signed distance, negative inside. Cover and CoverSoft pass that distance to Walk, which
 * turns it into coverage row by row; the filled and the soft rounded rectangle run loops of their
 * own to save distance calls. Nearly everything ends in Composite, which applies the current mode,
 * Over or Erase, to one pixel.
 */
#include "art/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art
{

namespace
{

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

float Mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Eases from 0 at edge0 to 1 at edge1 with a flat slope at both ends; a quarter of the way gives
// about 0.16. The edges must differ, since their difference divides.
float SmoothStep(float edge0, float edge1, float value)
{
    float t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float Length(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

// Distance from p to the segment ab.
float SegmentDistance(Point p, Point a, Point b)
{
    float ex = b.x - a.x, ey = b.y - a.y;
    float wx = p.x - a.x, wy = p.y - a.y;
    float lengthSquared = ex * ex + ey * ey;
    // How far along the segment the nearest point lies, held to its ends. A segment of no length
    // falls back to the distance from a.
    float t = lengthSquared > 0 ? Clamp01((wx * ex + wy * ey) / lengthSquared) : 0;
    return Length(wx - ex * t, wy - ey * t);
}

// A rounded rectangle stored as centre and half sizes, so that its symmetry lets one corner's
// calculation serve the other three.
struct RoundedBox
{
    Point center;
    float halfWidth, halfHeight, radius;

    RoundedBox(const Rect& rect, float wantedRadius)
        : center(rect.Center()), halfWidth(std::max(rect.Width() * 0.5f, 0.0f)),
          halfHeight(std::max(rect.Height() * 0.5f, 0.0f))
    {
        // Half a pixel of rounding is invisible but keeps the fast interior path exact.
        radius = std::clamp(wantedRadius, 0.5f, std::max(0.5f, std::min(halfWidth, halfHeight)));
    }

    // Folds the point into one quadrant and measures from the centre of the corner arc. With half
    // sizes 50 and 20 and radius 10, a point 55 to the right of the centre gives qx 15 and qy -10,
    // hence 15 - 10 = 5 outside.
    float Distance(float px, float py) const
    {
        float qx = std::abs(px - center.x) - (halfWidth - radius);
        float qy = std::abs(py - center.y) - (halfHeight - radius);
        float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    }
};

// A close approximation of the distance to an ellipse, exact on its axes and good enough for an
// anti-aliased edge everywhere else.
float EllipseDistance(float px, float py, float radiusX, float radiusY)
{
    // k0 is 1 on the outline, and k1 scales the difference from 1 back to pixels: radii 20 and 10
    // with a point at (30, 0) give 1.5 * 0.5 / 0.075 = 10. Both radii divide, so they must not be
    // 0.
    float k0 = Length(px / radiusX, py / radiusY);
    float k1 = Length(px / (radiusX * radiusX), py / (radiusY * radiusY));
    // At the exact centre k1 is 0, and the distance is that to the nearer side.
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radiusX, radiusY);
}

// Finds the nearest edge and, in the same pass, whether the point is inside: the sign flips each
// time an edge crosses the point's row on one side of it. The direction in which the points run
// therefore does not matter. Needs at least one point.
float PolygonDistance(std::span<const Point> v, float px, float py)
{
    float dx = px - v[0].x, dy = py - v[0].y;
    float best = dx * dx + dy * dy;
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i)
    {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = px - v[i].x, wy = py - v[i].y;
        float lengthSquared = ex * ex + ey * ey;
        float t = lengthSquared > 0 ? Clamp01((wx * ex + wy * ey) / lengthSquared) : 0;
        float bx = wx - ex * t, by = wy - ey * t;
        // Squares are compared and the root is taken once, at the end.
        best = std::min(best, bx * bx + by * by);
        // One end of the edge is included and the other is not, so a corner lying exactly on the
        // row is not counted twice.
        bool above = py >= v[i].y;
        bool below = py < v[j].y;
        bool left = ex * wy > ey * wx;
        if ((above && below && left) || (!above && !below && !left))
        {
            sign = -sign;
        }
    }
    return sign * std::sqrt(best);
}

// The box around the points, grown by margin on each side. It starts from the first point, so the
// span must not be empty.
Rect Bounds(std::span<const Point> points, float margin)
{
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (auto p : points)
    {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box.Inset(-margin);
}

} // namespace

// A vertical gradient: top at y0 and above, bottom at y1 and below. An empty or reversed range
// means one solid colour, top, and avoids a division by zero.
engine::Color Brush::At(float y) const
{
    if (y1 <= y0)
    {
        return top;
    }
    float t = Clamp01((y - y0) / (y1 - y0));
    return {Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t),
            Mix(top.a, bottom.a, t)};
}

Painter::Painter(engine::Picture& target) : picture(target) {}

// Lengths without a direction, such as a radius or a line's thickness, use the average of the two
// scales: 2 across and 1 down gives 1.5.
Painter::Painter(engine::Picture& target, float scaleX, float scaleY)
    : picture(target), scaleX(scaleX), scaleY(scaleY), lengthScale((scaleX + scaleY) * 0.5f)
{
}

// A transparent picture for the given design size at this painter's scale, in pixels that match
// the target, so Draw can place it without resampling.
engine::Picture Painter::Layer(const char* name, int width, int height) const
{
    return Blank(name, static_cast<int>(std::lround(static_cast<float>(width) * scaleX)),
                 static_cast<int>(std::lround(static_cast<float>(height) * scaleY)));
}

Point Painter::Map(Point point) const
{
    return {point.x * scaleX, point.y * scaleY};
}

Rect Painter::Map(const Rect& rect) const
{
    return {rect.x0 * scaleX, rect.y0 * scaleY, rect.x1 * scaleX, rect.y1 * scaleY};
}

std::vector<Point> Painter::Map(std::span<const Point> points) const
{
    std::vector<Point> mapped;
    mapped.reserve(points.size());
    for (Point point : points)
        mapped.push_back(Map(point));
    return mapped;
}

// Only the vertical range is mapped, since the gradient does not vary across a row.
Brush Painter::Map(const Brush& brush) const
{
    return {brush.top, brush.bottom, brush.y0 * scaleY, brush.y1 * scaleY};
}

float Painter::Scaled(float length) const
{
    return length * lengthScale;
}

// Negative sizes become 0. Pixels start as 0, transparent black, the value BlendRun also begins
// its cache with.
engine::Picture Painter::Blank(const char* name, int width, int height)
{
    engine::Picture result;
    result.name = name;
    result.width = std::max(width, 0);
    result.height = std::max(height, 0);
    result.pixels.assign(static_cast<std::size_t>(result.width) * result.height, 0u);
    return result;
}

// Red in the top byte, then green, blue and alpha. Channels are clamped and rounded to the nearest
// step: 0.5 becomes 128.
std::uint32_t Painter::Pack(engine::Color color)
{
    auto channel = [](float value) { return static_cast<std::uint32_t>(Clamp01(value) * 255.0f + 0.5f); };
    return channel(color.r) << 24 | channel(color.g) << 16 | channel(color.b) << 8 | channel(color.a);
}

engine::Color Painter::Unpack(std::uint32_t pixel)
{
    constexpr float SCALE = 1.0f / 255.0f;
    return {static_cast<float>(pixel >> 24 & 0xFF) * SCALE, static_cast<float>(pixel >> 16 & 0xFF) * SCALE,
            static_cast<float>(pixel >> 8 & 0xFF) * SCALE, static_cast<float>(pixel & 0xFF) * SCALE};
}

// Overwrites the pixels whatever the mode, without blending, so a transparent colour clears the
// picture.
void Painter::Fill(engine::Color color)
{
    std::fill(picture.pixels.begin(), picture.pixels.end(), Pack(color));
}

namespace
{

// Division by 255, rounded to the nearest, without a divide; exact for a product of two bytes. For
// 255 * 255 the steps are 65153, then 65407 >> 8 = 255.
std::uint32_t Div255(std::uint32_t value)
{
    value += 128;
    return (value + (value >> 8)) >> 8;
}

std::uint32_t Coverage8(float alpha)
{
    return static_cast<std::uint32_t>(Clamp01(alpha) * 255.0f + 0.5f);
}

} // namespace

// Straight-alpha "source over" (or erase) of one colour, rgb in the top three bytes of `ink`,
// at an 8-bit opacity. The cases over nothing and over an opaque pixel need no division.
void Painter::Composite(std::uint32_t& pixel, std::uint32_t ink, std::uint32_t alpha) const
{
    if (alpha == 0)
    {
        return;
    }
    std::uint32_t below = pixel & 0xFF;
    if (mode == Mode::Erase)
    {
        // Erasing scales the opacity down and leaves the colour bytes alone: opacity 255 erased at
        // 128 leaves 127.
        pixel = (pixel & 0xFFFFFF00u) | Div255(below * (255 - alpha));
        return;
    }
    // With nothing below, the old colour bytes carry no meaning and must not tint the result. The
    // ink needs an empty low byte here, because the opacity is placed there with an or.
    if (alpha == 255 || below == 0)
    {
        pixel = ink | alpha;
        return;
    }
    std::uint32_t keep = 255 - alpha;
    std::uint32_t result = 0;
    // Over an opaque pixel the result stays opaque, and the two weights add up to 255.
    if (below == 255)
    {
        for (int shift = 8; shift < 32; shift += 8)
        {
            std::uint32_t mixed = Div255((ink >> shift & 0xFF) * alpha + (pixel >> shift & 0xFF) * keep);
            result |= mixed << shift;
        }
        pixel = result | 0xFF;
        return;
    }
    std::uint32_t kept = below * keep;        // below's weight, times 255
    std::uint32_t total = alpha * 255 + kept; // the result's opacity, times 255
    for (int shift = 8; shift < 32; shift += 8)
    {
        // Colours are weighted by their share of the final opacity. Ink at 128 over a pixel at 128
        // weighs 32640 against 16256, about two thirds, and the opacity comes out as 192. The sum
        // stays below 2^24 and so fits in 32 bits.
        std::uint32_t sum = (ink >> shift & 0xFF) * alpha * 255 + (pixel >> shift & 0xFF) * kept;
        // Adding half the divisor rounds to the nearest. The total cannot be 0, since an opacity
        // of 0 has already returned.
        result |= ((sum + total / 2) / total) << shift;
    }
    pixel = result | Div255(total);
}

// Takes picture pixels, not design units, and ignores positions outside the picture.
void Painter::Blend(int x, int y, engine::Color color, float coverage)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
    {
        return;
    }
    Composite(picture.pixels[static_cast<std::size_t>(y) * picture.width + x], Pack(color) & 0xFFFFFF00u,
              Coverage8(color.a * coverage));
}

// Only the position is scaled; the source is copied pixel for pixel. In Erase mode its opacity is
// what gets removed and its colours have no effect.
void Painter::Draw(const engine::Picture& source, float designLeft, float designTop)
{
    const int left = static_cast<int>(std::lround(designLeft * scaleX));
    const int top = static_cast<int>(std::lround(designTop * scaleY));
    // The overlap of source and target in target pixels; with no overlap the loops do not run.
    int x0 = std::max(0, left), x1 = std::min(picture.width, left + source.width);
    int y0 = std::max(0, top), y1 = std::min(picture.height, top + source.height);
    for (int y = y0; y < y1; ++y)
    {
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        for (int x = x0; x < x1; ++x)
        {
            std::uint32_t pixel = source.At(x - left, y - top);
            Composite(row[x], pixel & 0xFFFFFF00u, pixel & 0xFF);
        }
    }
}

// Blends the pixels from x0 up to but not including x1. There is no clipping here: the caller must
// pass a range inside the picture.
void Painter::BlendRun(int x0, int x1, int y, engine::Color color, float coverage)
{
    auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    std::uint32_t ink = Pack(color) & 0xFFFFFF00u;
    std::uint32_t alpha = Coverage8(color.a * coverage);
    if (mode == Mode::Over && alpha == 255)
    {
        std::fill(row + x0, row + x1, ink | 0xFF);
        return;
    }
    // A run is one colour at one coverage: over the same pixel below, the result is the same.
    std::uint32_t lastBelow = 0, lastResult = mode == Mode::Over ? ink | alpha : 0;
    for (auto pixel = row + x0; pixel != row + x1; ++pixel)
    {
        // Compared with the pixel as it was before blending, so on a flat background the mixing is
        // done once and then copied.
        if (*pixel != lastBelow)
        {
            lastBelow = *pixel;
            Composite(*pixel, ink, alpha);
            lastResult = *pixel;
            continue;
        }
        *pixel = lastResult;
    }
}

Painter::Span Painter::Clip(const Rect& bounds) const
{
    // One pixel of slack so the anti-aliased ramp outside the shape is never cut off.
    return {std::max(0, static_cast<int>(std::floor(bounds.x0)) - 1),
            std::max(0, static_cast<int>(std::floor(bounds.y0)) - 1),
            std::min(picture.width, static_cast<int>(std::ceil(bounds.x1)) + 1),
            std::min(picture.height, static_cast<int>(std::ceil(bounds.y1)) + 1)};
}

// Walks the rows of a shape given by its distance function. Because a distance changes by at most
// one per pixel, a pixel far outside lets the walk skip ahead, and a pixel deep inside starts a run of
// full coverage; so only pixels near an edge pay for the distance and the blend.
template <class Distance, class Ramp>
void Painter::Walk(const Span& span, const Brush& brush, float inner, float outer, Distance distance,
                   Ramp ramp)
{
    // The gradient changes only from row to row, so the brush is read and packed once per row, at
    // the height of the pixel centres.
    for (int y = span.y0; y < span.y1; ++y)
    {
        float py = static_cast<float>(y) + 0.5f;
        engine::Color color = brush.At(py);
        std::uint32_t ink = Pack(color) & 0xFFFFFF00u;
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        int x = span.x0;
        while (x < span.x1)
        {
            float d = distance(static_cast<float>(x) + 0.5f, py);
            if (d >= outer)
            {
                // At distance 10.3 with outer 0.5 the walk moves on 10 pixels: the last one
                // skipped is still at least 1.3 away. Moving by at least 1 keeps the loop going.
                x += 1 + static_cast<int>(d - outer);
            }
            else if (d <= inner)
            {
                // The same reasoning inwards: at -6.2 with inner -0.5 the run is 6 pixels long,
                // and its last pixel is still at least 1.2 deep. The run is cut at the end of the
                // span, because BlendRun does not clip.
                int end = std::min(span.x1, x + 1 + static_cast<int>(inner - d));
                BlendRun(x, end, y, color, 1);
                x = end;
            }
            else
            {
                Composite(row[x], ink, Coverage8(color.a * ramp(d)));
                ++x;
            }
        }
    }
}

// Hard edges: coverage falls from 1 to 0 over the one pixel around the outline, so a pixel whose
// centre lies on the outline is half covered.
template <class Distance> void Painter::Cover(const Rect& bounds, const Brush& brush, Distance distance)
{
    Walk(Clip(bounds), brush, -0.5f, 0.5f, distance, [](float d) { return 0.5f - d; });
}

// Soft edges: the fade is centred on the outline, full at a depth of blur, half on the outline and
// gone at a distance of blur. The bounds are widened here, so callers pass those of the sharp
// shape. The minimum blur keeps SmoothStep's edges apart.
template <class Distance>
void Painter::CoverSoft(const Rect& bounds, float blur, engine::Color color, Distance distance)
{
    blur = std::max(blur, 0.5f);
    Walk(Clip(bounds.Inset(-blur)), Brush::Solid(color), -blur, blur, distance,
         [blur](float d) { return 1 - SmoothStep(-blur, blur, d); });
}

void Painter::FillRect(const Rect& rect, const Brush& brush)
{
    FillRoundedRect(rect, 0, brush);
}

// Each row is split into a left end, a middle band and a right end, and only the ends are measured
// pixel by pixel.
void Painter::FillRoundedRect(const Rect& designRect, float designRadius, const Brush& designBrush)
{
    const Rect rect = Map(designRect);
    const Brush brush = Map(designBrush);
    const float radius = Scaled(designRadius);
    RoundedBox box(rect, radius);
    Span span = Clip(rect);
    // Between the corner arcs the distance depends on the row only, so that part of every row is
    // one run of a single coverage; only the ends of the rows need the per-pixel distance.
    float straight = box.halfWidth - box.radius;
    // The band holds the pixels whose centres lie between the corner arcs. With centre 50 and a
    // straight half of 40 it runs from 10 up to but not including 90.
    int bandStart = std::max(span.x0, static_cast<int>(std::ceil(box.center.x - straight - 0.5f)));
    int bandEnd = std::min(span.x1, static_cast<int>(std::floor(box.center.x + straight - 0.5f)) + 1);
    for (int y = span.y0; y < span.y1; ++y)
    {
        float py = static_cast<float>(y) + 0.5f;
        engine::Color color = brush.At(py);
        std::uint32_t ink = Pack(color) & 0xFFFFFF00u;
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        auto perPixel = [&](int from, int to)
        {
            for (int x = from; x < to; ++x)
            {
                float coverage = Clamp01(0.5f - box.Distance(static_cast<float>(x) + 0.5f, py));
                Composite(row[x], ink, Coverage8(color.a * coverage));
            }
        };
        // No straight part, or none inside the picture: the whole row is measured.
        if (bandStart >= bandEnd)
        {
            perPixel(span.x0, span.x1);
            continue;
        }
        perPixel(span.x0, bandStart);
        float qy = std::abs(py - box.center.y) - (box.halfHeight - box.radius);
        // In the band only the vertical distance counts. Rows between the corners skip the exact
        // depth, which is harmless because the radius is at least 0.5 and the coverage therefore
        // already 1; a smaller minimum in RoundedBox would break this.
        float coverage = Clamp01(0.5f + box.radius - std::max(qy, 0.0f));
        if (coverage > 0)
        {
            BlendRun(bandStart, bandEnd, y, color, coverage);
        }
        perPixel(bandEnd, span.x1);
    }
}

// The line is centred on the outline, half of it outside, so the bounds grow by that half.
void Painter::StrokeRoundedRect(const Rect& designRect, float designRadius, float designThickness,
                                const Brush& designBrush)
{
    const Rect rect = Map(designRect);
    const Brush brush = Map(designBrush);
    const float radius = Scaled(designRadius), thickness = Scaled(designThickness);
    RoundedBox box(rect, radius);
    float half = thickness * 0.5f;
    // Taking the absolute distance and subtracting half the thickness hollows the shape: at
    // thickness 4 the distances from -2 to 2 are inside the line.
    Cover(rect.Inset(-half), brush,
          [&](float px, float py) { return std::abs(box.Distance(px, py)) - half; });
}

// The radius uses the averaged scale, so a circle stays round when the two scales differ;
// FillEllipse stretches with them instead.
void Painter::FillCircle(Point designCenter, float designRadius, const Brush& designBrush)
{
    const Point center = Map(designCenter);
    const Brush brush = Map(designBrush);
    const float radius = Scaled(designRadius);
    Rect bounds{center.x - radius, center.y - radius, center.x + radius, center.y + radius};
    Cover(bounds, brush, [&](float px, float py) { return Length(px - center.x, py - center.y) - radius; });
}

void Painter::StrokeCircle(Point designCenter, float designRadius, float designThickness,
                           const Brush& designBrush)
{
    const Point center = Map(designCenter);
    const Brush brush = Map(designBrush);
    const float radius = Scaled(designRadius), thickness = Scaled(designThickness);
    float half = thickness * 0.5f;
    float outer = radius + half;
    Rect bounds{center.x - outer, center.y - outer, center.x + outer, center.y + outer};
    Cover(bounds, brush,
          [&](float px, float py) { return std::abs(Length(px - center.x, py - center.y) - radius) - half; });
}

void Painter::FillEllipse(Point designCenter, float designRadiusX, float designRadiusY,
                          const Brush& designBrush)
{
    const Point center = Map(designCenter);
    const Brush brush = Map(designBrush);
    const float radiusX = designRadiusX * scaleX, radiusY = designRadiusY * scaleY;
    Rect bounds{center.x - radiusX, center.y - radiusY, center.x + radiusX, center.y + radiusY};
    Cover(bounds, brush,
          [&](float px, float py)
          { return EllipseDistance(px - center.x, py - center.y, radiusX, radiusY); });
}

// Angles are in radians and, with y growing downwards, increase clockwise. The ends are round.
void Painter::StrokeArc(Point designCenter, float designRadius, float startAngle, float endAngle,
                        float designThickness, const Brush& designBrush)
{
    const Point center = Map(designCenter);
    const Brush brush = Map(designBrush);
    const float radius = Scaled(designRadius), thickness = Scaled(designThickness);
    constexpr float TURN = 2 * std::numbers::pi_v<float>;
    // An end before the start gives a sweep of 0, which leaves a dot at the start; more than a
    // full turn is cut to one.
    float sweep = std::clamp(endAngle - startAngle, 0.0f, TURN);
    float half = thickness * 0.5f;
    Point first{center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
    // Computed from the limited sweep, not from endAngle, so that the cap sits where the line
    // stops.
    Point last{center.x + radius * std::cos(startAngle + sweep),
               center.y + radius * std::sin(startAngle + sweep)};
    float outer = radius + half;
    Rect bounds{center.x - outer, center.y - outer, center.x + outer, center.y + outer};
    Cover(bounds, brush,
          [&](float px, float py)
          {
              float relative = std::atan2(py - center.y, px - center.x) - startAngle;
              // Brings the angle into one turn counted from the start, whatever the sign: with
              // start 3 and a pixel at -3, the difference of -6 becomes 0.28, just past the start.
              relative -= TURN * std::floor(relative / TURN);
              if (relative <= sweep)
              {
                  return std::abs(Length(px - center.x, py - center.y) - radius) - half;
              }
              // Outside the swept angle the nearest point of the arc is one of its ends.
              return std::min(Length(px - first.x, py - first.y), Length(px - last.x, py - last.y)) - half;
          });
}

// The corner radius is added outside the given points: the shape grows by it on each side and its
// corners become arcs. For a rounded shape of a fixed size the points must be set in by the
// radius.
void Painter::FillPolygon(std::span<const Point> designPoints, const Brush& designBrush,
                          float designCornerRadius)
{
    const std::vector<Point> points = Map(designPoints);
    const Brush brush = Map(designBrush);
    const float cornerRadius = Scaled(designCornerRadius);
    // Must come before Bounds, which reads the first point.
    if (points.size() < 3)
    {
        return;
    }
    Cover(Bounds(points, cornerRadius), brush,
          [&](float px, float py) { return PolygonDistance(points, px, py) - cornerRadius; });
}

// The ends are round and reach half the thickness beyond a and b; equal points give a dot.
void Painter::Line(Point designA, Point designB, float designThickness, const Brush& designBrush)
{
    const Point a = Map(designA), b = Map(designB);
    const Brush brush = Map(designBrush);
    const float thickness = Scaled(designThickness);
    float half = thickness * 0.5f;
    Point ends[] = {a, b};
    Cover(Bounds(ends, half), brush,
          [&](float px, float py) {
              return SegmentDistance({px, py}, a, b) - half;
          });
}

// Draws an open line with round joints and ends; to close it, repeat the first point at the end.
// Each measured pixel is tested against the full set of segments, so the cost grows with their
// number.
void Painter::Polyline(std::span<const Point> designPoints, float designThickness, const Brush& designBrush)
{
    const std::vector<Point> points = Map(designPoints);
    const Brush brush = Map(designBrush);
    const float thickness = Scaled(designThickness);
    if (points.size() < 2)
    {
        return;
    }
    // One pass over the union, so overlapping joints are not blended twice.
    float half = thickness * 0.5f;
    Cover(Bounds(points, half), brush,
          [&](float px, float py)
          {
              float best = SegmentDistance({px, py}, points[0], points[1]);
              for (std::size_t i = 2; i < points.size(); ++i)
              {
                  best = std::min(best, SegmentDistance({px, py}, points[i - 1], points[i]));
              }
              return best - half;
          });
}

// The same shadow as CoverSoft would draw, with shortcuts for the straight sides when the corners
// are round enough.
void Painter::SoftRoundedRect(const Rect& designRect, float designRadius, float designBlur,
                              engine::Color color)
{
    const Rect rect = Map(designRect);
    const float radius = Scaled(designRadius);
    float blur = Scaled(designBlur);
    RoundedBox box(rect, radius);
    // Raised before the comparison below, so that both paths work with the same blur.
    blur = std::max(blur, 0.5f);
    auto coverageAt = [blur](float d) { return 1 - SmoothStep(-blur, blur, d); };
    // The shortcut treats the middle as no deeper than the radius. That is right only if such a
    // depth already has full coverage, which needs a radius of at least blur; otherwise each pixel
    // is measured in full.
    if (box.radius < blur)
    {
        CoverSoft(rect, blur, color, [&](float px, float py) { return box.Distance(px, py); });
        return;
    }
    // With corners rounder than the blur, the shadow beside a straight edge depends only on the
    // distance across that edge: the sides are worked out once per column and once per row, and
    // only the four corners need the full distance at every pixel.
    Span span = Clip(rect.Inset(-blur));
    std::uint32_t ink = Pack(color) & 0xFFFFFF00u;
    float straightX = box.halfWidth - box.radius;
    float straightY = box.halfHeight - box.radius;
    std::vector<std::uint32_t> sides(static_cast<std::size_t>(std::max(span.x1 - span.x0, 0)));
    for (int x = span.x0; x < span.x1; ++x)
    {
        // For a row between the corners the vertical part drops out, and one table of columns
        // serves all such rows.
        float qx = std::abs(static_cast<float>(x) + 0.5f - box.center.x) - straightX;
        sides[static_cast<std::size_t>(x - span.x0)] =
            Coverage8(color.a * coverageAt(std::max(qx, 0.0f) - box.radius));
    }
    int bandStart = std::max(span.x0, static_cast<int>(std::ceil(box.center.x - straightX - 0.5f)));
    int bandEnd = std::min(span.x1, static_cast<int>(std::floor(box.center.x + straightX - 0.5f)) + 1);
    // Where the sides are at full strength the rows are one run.
    std::uint32_t full = Coverage8(color.a);
    int innerStart = span.x0, innerEnd = span.x1;
    // Coverage only falls away from the centre, so trimming both ends to the first full column
    // leaves an unbroken run. If no column reaches full strength the run is empty and the side
    // loops draw the row.
    while (innerStart < innerEnd && sides[static_cast<std::size_t>(innerStart - span.x0)] != full)
    {
        ++innerStart;
    }
    while (innerEnd > innerStart && sides[static_cast<std::size_t>(innerEnd - 1 - span.x0)] != full)
    {
        --innerEnd;
    }
    for (int y = span.y0; y < span.y1; ++y)
    {
        float py = static_cast<float>(y) + 0.5f;
        float qy = std::abs(py - box.center.y) - straightY;
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        // A row between the corner arcs: faded columns from the table, then one full run in the
        // middle.
        if (qy <= 0)
        {
            auto side = [&](int from, int to)
            {
                for (int x = from; x < to; ++x)
                {
                    Composite(row[x], ink, sides[static_cast<std::size_t>(x - span.x0)]);
                }
            };
            side(span.x0, innerStart);
            BlendRun(innerStart, innerEnd, y, color, 1);
            side(innerEnd, span.x1);
            continue;
        }
        auto corner = [&](int from, int to)
        {
            for (int x = from; x < to; ++x)
            {
                float d = box.Distance(static_cast<float>(x) + 0.5f, py);
                Composite(row[x], ink, Coverage8(color.a * coverageAt(d)));
            }
        };
        corner(span.x0, std::max(span.x0, bandStart));
        if (bandStart < bandEnd)
        {
            // Above and below the box the fade depends on the row alone, so the band needs one
            // coverage value for the whole run.
            BlendRun(bandStart, bandEnd, y, color, coverageAt(qy - box.radius));
        }
        corner(std::max(bandEnd, span.x0), span.x1);
    }
}

// The bounds are those of the sharp circle, because CoverSoft adds the room for the blur itself.
void Painter::SoftCircle(Point designCenter, float designRadius, float designBlur, engine::Color color)
{
    const Point center = Map(designCenter);
    const float radius = Scaled(designRadius), blur = Scaled(designBlur);
    Rect bounds{center.x - radius, center.y - radius, center.x + radius, center.y + radius};
    CoverSoft(bounds, blur, color,
              [&](float px, float py) { return Length(px - center.x, py - center.y) - radius; });
}

// The radii follow their own axes, while the blur uses the averaged scale and so has the same
// width setting in both directions.
void Painter::SoftEllipse(Point designCenter, float designRadiusX, float designRadiusY, float designBlur,
                          engine::Color color)
{
    const Point center = Map(designCenter);
    const float radiusX = designRadiusX * scaleX, radiusY = designRadiusY * scaleY;
    const float blur = Scaled(designBlur);
    Rect bounds{center.x - radiusX, center.y - radiusY, center.x + radiusX, center.y + radiusY};
    CoverSoft(bounds, blur, color,
              [&](float px, float py)
              { return EllipseDistance(px - center.x, py - center.y, radiusX, radiusY); });
}

// Outer and inner corners alternate, starting with a tip at rotation: 5 tips give 10 corners, 36
// degrees apart. The points stay in design units, ready for FillPolygon, which does the mapping;
// scaling them here would apply the scale twice.
std::vector<Point> Painter::Star(Point center, float outerRadius, float innerRadius, int tips, float rotation)
{
    std::vector<Point> points;
    int corners = std::max(tips, 2) * 2;
    for (int i = 0; i < corners; ++i)
    {
        float angle = rotation + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(tips);
        float radius = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return points;
}

// The first corner lies at rotation, in radians, and the others follow at equal steps: 60 degrees
// for 6 sides. With 0 sides or fewer the list is empty, and FillPolygon draws nothing for it.
// These points, too, are in design units.
std::vector<Point> Painter::RegularPolygon(Point center, float radius, int sides, float rotation)
{
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i)
    {
        float angle =
            rotation + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return points;
}

} // namespace Art
