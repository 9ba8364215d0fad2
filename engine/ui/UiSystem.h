#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Widget;
class Button;
class Dropdown;
class Scene;
class GameObject;

// Keeps the canvas and lays the widgets out on it (see Layout), turns the first finger into widget
// events (press, release, click, drop-down choices), moves the keyboard's and controller's focus
// (Focus), and answers whether a point is over a widget that catches the pointer.
class UiSystem
{
public:
    explicit UiSystem(Scene& world) : world(world) {}

    // The canvas in design units (see Canvas); the portrait reference until an output is known.
    Vec2 CanvasSize() const { return canvasSize; }
    // The canvas for an output of that many pixels; a new size lays the widgets out again.
    void FitCanvasTo(float outputWidth, float outputHeight);
    void SetCanvasSize(Vec2 size);
    // Lays every widget tree out again when the canvas, a layout or the set of objects changed
    // since the last time; anything that lists the widgets (DrawOrder, the hit tests) does so
    // first, and so does the frame loop before the pointer's events.
    void ApplyLayouts() const;
    // Asks for a layout pass though nothing it watches changed: what a row, column or grid holds
    // was switched on or off (those switched off take no slot).
    void RequestLayout() { ++layoutRequests; }

    // Every widget in drawing order: roots by their layer's order (see UiLayer), then depth first
    // in creation order; later ones lie on top.
    std::vector<Widget*> DrawOrder() const;
    // An active modal layer is up: the pointer reaches its widgets only.
    bool ModalActive() const;
    bool IsPointerOverWidget(Vec2 canvasPoint) const;
    // The topmost widget catching the pointer at the point, or nothing.
    Widget* WidgetAt(Vec2 canvasPoint) const;
    // Whether a shown widget that catches the pointer covers the whole screen it lies on (a
    // dialog's backdrop under a pointer-blocking group): the canvas, or the root widget above it,
    // which a screen fills the canvas with. Nothing beneath it can be reached by a touch, and keys
    // that act on what lies beneath should be ignored as well.
    bool IsCanvasCovered() const;
    // Whether the widget covers the whole screen it lies on, as such a backdrop does.
    bool CoversScreen(const Widget& widget) const;

    // Frame step 5, before the frame hooks: the pointer, then the focus.
    void DispatchPointer();
    void DispatchActions();
    Focus& GetFocus() { return focus; }
    const Focus& GetFocus() const { return focus; }

private:
    const std::vector<Widget*>& AllWidgets() const;
    bool HandleOpenDropdown(Vec2 point);
    Button* ButtonAt(Vec2 point) const;

    Scene& world;
    Focus focus;
    Ref<Button> pressedButton;
    Vec2 canvasSize = Canvas::PORTRAIT;
    std::uint64_t canvasChanges = 0;
    std::uint64_t layoutRequests = 0;
    mutable std::vector<Widget*> allWidgets;
    // The roots of the trees that hold widgets, in drawing order.
    mutable std::vector<GameObject*> widgetRoots;
    // Roots that carry a UiLayer, found with the widgets.
    mutable std::vector<GameObject*> layerRoots;
    mutable std::uint64_t allWidgetsVersion = ~std::uint64_t{0};
    // What the widgets were last laid out for: the world's structure, the canvas, the layouts.
    struct LaidOut
    {
        std::uint64_t structure = ~std::uint64_t{0}, canvas = 0, layouts = 0, requests = 0;
        bool operator==(const LaidOut&) const = default;
    };
    mutable LaidOut laidOut;
};

} // namespace engine
