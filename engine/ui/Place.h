#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine
{

// A point of a box: its corners, the middles of its edges and its centre.
enum class Anchor
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// Room kept free inside the edges of a box, in design units.
struct Insets
{
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Sides(float horizontal, float vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }
};

// Where a widget's box lies in the box of the widget above it (the canvas for a root), in design
// units, y down. A place is pinned to points of that box, so it keeps its meaning whatever the
// box's size: At(Anchor::BottomRight, {176, 176}, {-48, -48}) is a button 48 units in from the
// bottom right corner on any canvas. A place may scale what it holds: Scaled and Fitted give the
// widget a box of design units larger than it is on the canvas, and everything inside (rectangles,
// texts) shrinks with it. Nothing is ever scaled up.
class Place
{
public:
    // A box of `size` whose own `anchor` point lies on the same point of the parent's box, moved by
    // `offset` (x to the right, y down).
    static Place At(Anchor anchor, Vec2 size, Vec2 offset = {});
    // The parent's box less `insets`.
    static Place Fill(Insets insets = {});
    // A band `depth` deep along the parent's edge at `edge` (Top, Bottom, Left or Right), across
    // the parent less `insets`; the inset on its own edge keeps it off that edge.
    static Place Band(Anchor edge, float depth, Insets insets = {});
    // A fixed rectangle from the parent's top left corner: a layout that knows its coordinates.
    static Place Fixed(Rect rect);
    // The parent's whole box, holding a box of design units at least `least` large: where the
    // parent is smaller either way, what is inside shrinks uniformly until `least` fits; where it is
    // larger, what is inside has the extra room. A screen's root, designed on a 1080 x 1920 box,
    // is Scaled({1080, 1920}).
    static Place Scaled(Vec2 least);

    // The same box, shrunk uniformly with everything inside it until it fits in the parent less
    // `margin`; a box that fits stays as it is.
    Place Fitted(Insets margin = {}) const;
    // The same box drawn `factor` times its size (at most 1), with everything inside it: a group
    // designed at one size shown smaller in another shape. Its offset stays as it is.
    Place ScaledBy(float factor) const;

    bool operator==(const Place&) const = default;

    struct Resolved
    {
        // In the parent's design units, from the parent's top left corner.
        Rect box;
        // Canvas size of one design unit inside it, against one of the parent's (at most 1).
        float scale = 1;
    };
    Resolved Resolve(Vec2 parentSize) const;
    // The length a row (horizontal) or a column asks for this place; none when it stretches and
    // takes a share of what the row leaves.
    std::optional<float> Length(bool horizontal) const;

private:
    // One axis: stretched between two fractions of the parent (less the insets), or of a fixed
    // size with its pivot (a fraction of itself) on a fraction of the parent, moved by the offset.
    struct Axis
    {
        float from = 0, to = 0;
        float size = 0, pivot = 0, offset = 0;
        float insetFrom = 0, insetTo = 0;

        bool operator==(const Axis&) const = default;
        bool Stretches() const { return from != to; }
        // Start and length along a parent `length` long.
        std::pair<float, float> Resolve(float length, float scale) const;
    };
    static Axis Fixed(float fraction, float size, float offset);
    static Axis Stretched(float insetFrom, float insetTo);

    Axis x, y;
    std::optional<Vec2> least;
    std::optional<Insets> fitMargin;
    float factor = 1;
};

} // namespace engine
