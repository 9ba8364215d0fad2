#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Widget;
class Button;
class Dropdown;
class Scene;
class GameObject;

// Turns the first finger into widget events (press, release, click, drop-down choices) and
// answers whether a point is over a widget that catches the pointer.
class UiSystem
{
public:
    explicit UiSystem(Scene& world) : world(world) {}

    // Every widget in drawing order: roots by their layer's order (see UiLayer), then depth first
    // in creation order; later ones lie on top.
    std::vector<Widget*> DrawOrder() const;
    // An active modal layer is up: the pointer reaches its widgets only.
    bool ModalActive() const;
    bool IsPointerOverWidget(Vec2 canvasPoint) const;
    // The topmost widget catching the pointer at the point, or nothing.
    Widget* WidgetAt(Vec2 canvasPoint) const;
    // Whether a shown widget that catches the pointer covers the whole canvas (a dialog's
    // backdrop under a pointer-blocking group): nothing beneath it can be reached by a touch, and
    // keys that act on what lies beneath should be ignored as well.
    bool IsCanvasCovered() const;

    // Frame step 5, before the frame hooks.
    void DispatchPointer();

private:
    const std::vector<Widget*>& AllWidgets() const;
    bool HandleOpenDropdown(Vec2 point);
    Button* ButtonAt(Vec2 point) const;

    Scene& world;
    Ref<Button> pressedButton;
    mutable std::vector<Widget*> allWidgets;
    // Roots that carry a UiLayer, found with the widgets.
    mutable std::vector<GameObject*> layerRoots;
    mutable std::uint64_t allWidgetsVersion = ~std::uint64_t{0};
};

} // namespace engine
