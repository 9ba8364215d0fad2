/*
 * Lists the world's widgets in drawing order, has them laid out, and turns the first touch into
 * button and drop-down events. AllWidgets rebuilds its cached lists when the world's structure
 * version moves, and ApplyLayouts runs a pass over the roots found there when one of four counters
 * has moved. DrawOrder goes through both and keeps the active widgets; WidgetAt reads that list
 * backwards for the topmost hit, and ButtonAt climbs from the hit to a button. DispatchPointer
 * carries the pressed button from a touch's beginning to its end in pressedButton.
 */
#include "engine/ui/UiSystem.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine
{

namespace
{
// Every widget of the object's tree, shown or not, depth first.
void Collect(GameObject& object, std::vector<Widget*>& out)
{
    for (auto& component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
            out.push_back(widget);
    // Children come after their parent's own widgets, so they lie over it and are met first when
    // the list is read backwards.
    for (auto* child : object.Children())
        Collect(*child, out);
}

int OrderOf(const GameObject& root)
{
    const UiLayer* layer = root.Get<UiLayer>();
    return layer ? layer->Order() : 0;
}

bool IsModalRoot(const GameObject& root)
{
    const UiLayer* layer = root.Get<UiLayer>();
    return layer && layer->Modal() && root.ActiveInHierarchy();
}

// The topmost widget above the widget's own object, if any.
const Widget* RootWidgetAbove(const Widget& widget)
{
    // The climb does not stop at the first widget found: each higher one replaces it, so the
    // outermost is left.
    const Widget* top = nullptr;
    for (const GameObject* at = widget.Object().Parent(); at; at = at->Parent())
        if (const Widget* above = at->Get<Widget>())
            top = above;
    return top;
}

const GameObject& RootOf(const GameObject& object)
{
    const GameObject* at = &object;
    while (at->Parent())
        at = at->Parent();
    return *at;
}
} // namespace

const std::vector<Widget*>& UiSystem::AllWidgets() const
{
    // Boards hold many thousand objects and few widgets: only the trees that hold widgets are
    // walked, and only when the world's structure changed.
    if (allWidgetsVersion != world.StructureVersion())
    {
        allWidgets.clear();
        layerRoots.clear();
        auto byCreation = [](const GameObject* a, const GameObject* b)
        { return a->CreationOrder() < b->CreationOrder(); };
        // A root is pushed once for each widget in its tree, so the list holds repeats until the
        // erase below.
        std::vector<GameObject*> roots;
        for (const Widget* widget : world.FindComponents<Widget>(true))
        {
            GameObject* root = &widget->Object();
            while (root->Parent())
                root = root->Parent();
            roots.push_back(root);
        }
        for (const UiLayer* layer : world.FindComponents<UiLayer>(true))
            if (!layer->Object().Parent())
                layerRoots.push_back(&layer->Object());
        for (auto* list : {&roots, &layerRoots})
        {
            // Sorting by creation brings repeats together for std::unique and settles ties for the
            // stable sort by layer: roots created as 1, 2, 3 with orders 5, 0, 0 end up as 2, 3,
            // 1.
            std::sort(list->begin(), list->end(), byCreation);
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        // Roots on a higher layer are drawn later, so they lie on top.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const GameObject* a, const GameObject* b) { return OrderOf(*a) < OrderOf(*b); });
        for (auto* root : roots)
            Collect(*root, allWidgets);
        widgetRoots = std::move(roots);
        allWidgetsVersion = world.StructureVersion();
    }
    return allWidgets;
}

void UiSystem::FitCanvasTo(float outputWidth, float outputHeight)
{
    SetCanvasSize(Canvas::SizeFor(outputWidth, outputHeight));
}

void UiSystem::SetCanvasSize(Vec2 size)
{
    // The negated comparisons turn away NaN as well as zero and negative sizes. An unchanged size
    // leaves the counter alone, so it causes no new layout pass.
    if (size == canvasSize || !(size.x > 0) || !(size.y > 0))
        return;
    canvasSize = size;
    ++canvasChanges;
}

void UiSystem::ApplyLayouts() const
{
    // Called for its side effect: it brings widgetRoots up to date before the pass walks them.
    AllWidgets();
    const LaidOut now{world.StructureVersion(), canvasChanges, Layout::Changes(), layoutRequests};
    if (now == laidOut)
        return;
    // Noted before the pass runs, with counters read before it, so a change made during the pass
    // makes the next call lay out again.
    laidOut = now;
    LayoutPass::Apply(widgetRoots, canvasSize);
}

bool UiSystem::ModalActive() const
{
    AllWidgets();
    for (const GameObject* root : layerRoots)
        if (IsModalRoot(*root))
            return true;
    return false;
}

std::vector<Widget*> UiSystem::DrawOrder() const
{
    ApplyLayouts();
    std::vector<Widget*> order;
    for (Widget* widget : AllWidgets())
        if (widget->Object().ActiveInHierarchy())
            order.push_back(widget);
    return order;
}

Widget* UiSystem::WidgetAt(Vec2 point) const
{
    auto order = DrawOrder();
    const bool modal = ModalActive();
    // Last drawn is topmost, so the search runs from the back and the first match wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        if (modal && !IsModalRoot(RootOf((*it)->Object())))
            continue;
        if ((*it)->CatchesPointer() && (*it)->CanvasRect().Contains(point))
            return *it;
    }
    return nullptr;
}

bool UiSystem::IsCanvasCovered() const
{
    for (Widget* widget : DrawOrder())
        if (widget->CatchesPointer() && CoversScreen(*widget))
            return true;
    return false;
}

// Touching edges count as covered. On a 100 by 200 canvas with no widget above, a rectangle at
// -10, -10 measuring 120 by 220 covers it, as its far edges lie at 110 and 210.
bool UiSystem::CoversScreen(const Widget& widget) const
{
    const Rect rect = widget.CanvasRect();
    const Widget* screen = RootWidgetAbove(widget);
    const Rect covered = screen ? screen->CanvasRect() : Rect{0, 0, canvasSize.x, canvasSize.y};
    return rect.x <= covered.x && rect.y <= covered.y && rect.x + rect.width >= covered.x + covered.width &&
           rect.y + rect.height >= covered.y + covered.height;
}

// A hit on a drop-down's option counts even where no widget's own rectangle holds the point.
bool UiSystem::IsPointerOverWidget(Vec2 point) const
{
    for (auto* dropdown : world.FindComponents<Dropdown>())
        if (dropdown->OptionAt(point) >= 0)
            return true;
    return WidgetAt(point) != nullptr;
}

Button* UiSystem::ButtonAt(Vec2 point) const
{
    Widget* top = WidgetAt(point);
    if (!top)
        return nullptr;
    // A click on a button's label or icon belongs to the button beneath it.
    for (GameObject* object = &top->Object(); object; object = object->Parent())
        if (auto* button = object->Get<Button>())
            return button;
    return nullptr;
}

// Closes every open drop-down, wherever the press fell. The result says whether the press is used
// up, by an option or by the drop-down's own box; a press elsewhere closes the list and still goes
// on to what lies there.
bool UiSystem::HandleOpenDropdown(Vec2 point)
{
    bool handled = false;
    for (auto* dropdown : world.FindComponents<Dropdown>())
    {
        if (!dropdown->IsOpen())
            continue;
        int option = dropdown->OptionAt(point);
        dropdown->SetOpen(false);
        if (option >= 0)
        {
            dropdown->SetValue(option);
            handled = true;
        }
        else if (dropdown->CanvasRect().Contains(point))
            handled = true;
    }
    return handled;
}

void UiSystem::DispatchActions()
{
    Runtime& runtime = Runtime::Current();
    focus.Update(runtime.GetInput(), *this, world, runtime.Scenes().LoadCount());
}

void UiSystem::DispatchPointer()
{
    Input& input = Runtime::Current().GetInput();
    // Done before the touches are looked at, so a modal layer that comes up in a frame without
    // touches still lets go of what is beneath it.
    if (ModalActive())
    {
        // Nothing beneath a modal layer stays open or pressed: it would never hear the finger again.
        for (auto* dropdown : world.FindComponents<Dropdown>())
            dropdown->SetOpen(false);
        if (Button* button = pressedButton.Get(); button && !IsModalRoot(RootOf(button->Object())))
        {
            button->PointerUp(false);
            pressedButton = nullptr;
        }
    }
    const std::vector<Touch>& touches = input.PointerTouches();
    if (touches.empty())
        return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began)
    {
        // Stopping here keeps a press on an open drop-down's box from opening it again just below,
        // after it was closed.
        if (HandleOpenDropdown(touch.position))
            return;
        Widget* top = WidgetAt(touch.position);
        if (auto* dropdown = dynamic_cast<Dropdown*>(top); dropdown && dropdown->GroupsAcceptInput())
        {
            dropdown->SetOpen(true);
            return;
        }
        if (Button* button = ButtonAt(touch.position))
        {
            button->PointerDown();
            // The button is remembered only if it took the press; otherwise the touch's end sends
            // it nothing.
            if (button->IsPressed())
                pressedButton = Ref<Button>(button);
        }
    }
    else if (touch.phase == TouchPhase::Ended)
    {
        // Passes true only if the finger lifts over the button it went down on, its label or icon
        // included; sliding off ends the press with false.
        if (Button* button = pressedButton.Get())
            button->PointerUp(ButtonAt(touch.position) == button);
        pressedButton = nullptr;
    }
}

} // namespace engine
