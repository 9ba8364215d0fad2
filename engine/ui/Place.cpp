/*
 * Turns a place into a rectangle and a scale for a given parent size. The factories describe each
 * axis as stretched or of fixed size, and Scaled, Fitted and ScaledBy record how the content may
 * shrink. The parent's size enters only in Resolve, so one place can be kept and resolved again
 * for another size. Length answers a row or column without knowing the parent.
 */
#include "engine/ui/Place.h"

#include <algorithm>

namespace engine
{

namespace
{
// The fractions of a box's width and height at which an anchor lies.
Vec2 FractionOf(Anchor anchor)
{
    switch (anchor)
    {
    case Anchor::TopLeft:
        return {0, 0};
    case Anchor::Top:
        return {0.5f, 0};
    case Anchor::TopRight:
        return {1, 0};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Centre:
        return {0.5f, 0.5f};
    case Anchor::Right:
        return {1, 0.5f};
    case Anchor::BottomLeft:
        return {0, 1};
    case Anchor::Bottom:
        return {0.5f, 1};
    case Anchor::BottomRight:
        break;
    }
    return {1, 1};
}

// Shrinking further would only lose what is inside; a box with no room still has a size.
constexpr float LEAST_SCALE = 0.01f;

// The largest scale, at most 1, at which `size` fits in `room` (1 for what has no size).
float FitScale(Vec2 size, Vec2 room)
{
    float scale = 1;
    if (size.x > 0)
        scale = std::min(scale, std::max(room.x, 0.0f) / size.x);
    if (size.y > 0)
        scale = std::min(scale, std::max(room.y, 0.0f) / size.y);
    // Never zero, which LayoutPass relies on when it divides by the scale. For 1080 x 1920 in 540
    // x 1440 the tighter axis wins: min(0.5, 0.75) is 0.5.
    return std::max(scale, LEAST_SCALE);
}
} // namespace

Place::Axis Place::Fixed(float fraction, float size, float offset)
{
    Axis axis;
    // Equal ends mark the axis as not stretching, and the pivot matches them, so a box at the
    // parent's right edge lines up its own right edge.
    axis.from = axis.to = axis.pivot = fraction;
    axis.size = size;
    axis.offset = offset;
    return axis;
}

Place::Axis Place::Stretched(float insetFrom, float insetTo)
{
    Axis axis;
    axis.from = 0;
    axis.to = 1;
    axis.insetFrom = insetFrom;
    axis.insetTo = insetTo;
    return axis;
}

std::pair<float, float> Place::Axis::Resolve(float length, float scale) const
{
    if (Stretches())
    {
        // The scale is not applied here: a stretched box keeps its length, and insets that overlap
        // give zero instead of a negative length.
        const float start = length * from + insetFrom;
        return {start, std::max(0.0f, length * to - insetTo - start)};
    }
    const float own = size * scale;
    // With size 176, fraction 1 and offset -48 in a length of 1080 at scale 1, the start is 1080 -
    // 48 - 176 = 856.
    return {length * from + offset * scale - own * pivot, own};
}

Place Place::At(Anchor anchor, Vec2 size, Vec2 offset)
{
    const Vec2 fraction = FractionOf(anchor);
    Place place;
    place.x = Fixed(fraction.x, size.x, offset.x);
    place.y = Fixed(fraction.y, size.y, offset.y);
    return place;
}

Place Place::Fill(Insets insets)
{
    Place place;
    place.x = Stretched(insets.left, insets.right);
    place.y = Stretched(insets.top, insets.bottom);
    return place;
}

Place Place::Band(Anchor edge, float depth, Insets insets)
{
    Place place = Fill(insets);
    switch (edge)
    {
    case Anchor::Top:
        place.y = Fixed(0, depth, insets.top);
        break;
    case Anchor::Bottom:
        place.y = Fixed(1, depth, -insets.bottom);
        break;
    case Anchor::Left:
        place.x = Fixed(0, depth, insets.left);
        break;
    case Anchor::Right:
        place.x = Fixed(1, depth, -insets.right);
        break;
    default:
        // A band lies along an edge; any other point of the box is taken as the top.
        place.y = Fixed(0, depth, insets.top);
        break;
    }
    return place;
}

Place Place::Fixed(Rect rect)
{
    Place place;
    place.x = Fixed(0, rect.width, rect.x);
    place.y = Fixed(0, rect.height, rect.y);
    return place;
}

Place Place::Scaled(Vec2 least)
{
    Place place = Fill();
    place.least = least;
    return place;
}

Place Place::Fitted(Insets margin) const
{
    Place place = *this;
    place.fitMargin = margin;
    return place;
}

Place Place::ScaledBy(float by) const
{
    Place place = *this;
    place.factor = std::clamp(by, LEAST_SCALE, 1.0f);
    return place;
}

Place::Resolved Place::Resolve(Vec2 parent) const
{
    if (least)
        return {{0, 0, parent.x, parent.y}, FitScale(*least, parent)};
    if (factor < 1)
    {
        // The copy has factor 1, so this recurses only once. Size 507 at factor 0.5 becomes 253.5
        // with scale 0.5, so the content still sees 507 units, while the offset is not multiplied.
        Place unscaled = *this;
        unscaled.factor = 1;
        unscaled.x.size *= factor;
        unscaled.y.size *= factor;
        const Resolved resolved = unscaled.Resolve(parent);
        return {resolved.box, resolved.scale * factor};
    }
    float scale = 1;
    if (fitMargin)
    {
        // Measured at full size: a box 1200 wide in a room of 960 gets 0.8, and its offset shrinks
        // with it.
        const Vec2 size{x.Resolve(parent.x, 1).second, y.Resolve(parent.y, 1).second};
        const Vec2 room{parent.x - fitMargin->left - fitMargin->right,
                        parent.y - fitMargin->top - fitMargin->bottom};
        scale = FitScale(size, room);
    }
    const auto [left, width] = x.Resolve(parent.x, scale);
    const auto [top, height] = y.Resolve(parent.y, scale);
    return {{left, top, width, height}, scale};
}

std::optional<float> Place::Length(bool horizontal) const
{
    const Axis& axis = horizontal ? x : y;
    if (axis.Stretches() || least)
        return std::nullopt;
    // A fit margin is not counted, as its scale depends on the parent's size.
    return axis.size * factor;
}

} // namespace engine
