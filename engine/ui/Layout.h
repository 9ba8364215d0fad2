#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Place.h"

#include <cstdint>

namespace engine
{

// How the widget on its object is laid out, for each shape of canvas: its Place in the box of the
// widget above it (the canvas for a root), and the Arrangement of its children in its own box. A
// portrait rule serves landscape too until a landscape one is given. The UI system lays every
// widget tree out again whenever the canvas changes shape or size, a layout changes, or widgets
// come and go (see UiSystem::ApplyLayouts): a screen is described once and fits every window, live,
// without being built again. A widget without a Layout keeps its own rectangle (Widget::SetRect),
// measured in the design units of the box above it.
//
// The level screen's pad, held in the bottom right corner in portrait and at the right edge, a
// little higher, in landscape, its buttons laid out as a 3 x 3 grid of 169-unit cells:
//
//     auto& pad = scene.Create("Pad", &screen).Add<engine::Image>();
//     pad.Object()
//         .Add<engine::Layout>(engine::Place::At(engine::Anchor::BottomRight, {507, 507}, {-48, -48}),
//                              engine::Arrangement::Grid(3, {169, 169}, {0, 0}))
//         .Landscape(engine::Place::At(engine::Anchor::Right, {507, 507}, {-48, 120}),
//                    engine::Arrangement::Grid(3, {169, 169}, {0, 0}));
//
// and a screen's root fills the canvas, laid out on at least its design box (everything shrinks
// uniformly on a smaller canvas, never below the size it had on the portrait reference):
//
//     root.Add<engine::Layout>(engine::Place::Scaled({1080, 1920}))
//         .Landscape(engine::Place::Scaled({1920, 1080}));
class Layout : public Cloneable<Layout>
{
public:
    struct Rule
    {
        Place place = Place::Fill();
        Arrangement arrangement;
        bool operator==(const Rule&) const = default;
    };

    Layout() = default;
    explicit Layout(Place everywhere, Arrangement arrangement = {});
    Layout(const Layout& other) = default;

    // The rule for portrait canvases, and for landscape ones too until Landscape is given.
    Layout& Portrait(Place place, Arrangement arrangement = {});
    Layout& Landscape(Place place, Arrangement arrangement = {});
    const Rule& For(Shape shape) const;

    // Counts every change to any layout, so that the UI system knows to lay out again.
    static std::uint64_t Changes() { return changes; }

private:
    Rule portrait;
    std::optional<Rule> landscape;
    static std::uint64_t changes;
};

} // namespace engine
