#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine
{
class Scene;
class Layout;
class Place;
class Widget;
class Image;
class Text;
class Button;
class WidgetGroup;
} // namespace engine

class WindowHandler;

// Small helpers that keep the screen layouts readable: every layout is code, the way a scene
// editor would have stored it.
namespace SceneBuilding
{

// A picture painted at start-up, or nothing when the run paints none (headless rule runs).
engine::PictureRef Picture(const std::string& name);

engine::GameObject& Object(engine::Scene& scene, const std::string& name,
                           engine::GameObject* parent = nullptr);
// The root of a screen's widgets ("Canvas"): it fills the canvas, laid out on a box of at least
// 1080 x 1920 design units in portrait and 1920 x 1080 in landscape (what is inside shrinks
// uniformly on a smaller canvas; see engine::Place::Scaled). Everything a screen lays out goes
// below it, placed by layouts pinned to its edges.
engine::GameObject& AddScreenRoot(engine::Scene& scene);
// Gives the widget its place in portrait (and square) canvases, and in landscape until the
// returned layout is given a landscape place of its own.
engine::Layout& Lay(engine::Widget& widget, const engine::Place& portrait,
                    const engine::Arrangement& arrangement = {});
engine::Image& AddImage(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Rect rect, const std::string& picture);
// An image that only decorates: touches pass through it.
engine::Image& AddDecoration(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                             engine::Rect rect, const std::string& picture);
engine::Text& AddText(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                      engine::Rect rect, const std::string& text, float fontSize);
engine::Text& AddLocalisedText(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               engine::Rect rect, const std::string& key, float fontSize);
// A button with the picture set `style` ("button", "button_round", "button_level"): normal,
// pressed and disabled looks.
engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                          engine::Rect rect, const std::string& style);
// A button with an icon centred on it (the child `name` + "Icon", tinted like text).
engine::Button& AddIconButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                              engine::Rect rect, const std::string& style, const std::string& icon);
// A button with a localised label across it (the child `name` + "Label").
engine::Button& AddLabelButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               engine::Rect rect, const std::string& style, const std::string& key);
// A panel: a widget group with a window handler, hidden at start unless told otherwise.
WindowHandler& AddPanel(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Rect rect, bool defaultVisible = false);
// A dialog: a panel over the whole canvas that dims the screen and catches every touch, with a
// card (`name` + "Card") and a localised title (`name` + "Title") at the top of the card. `card`
// is where the card lies on the portrait design (its centre a little off the canvas's, perhaps);
// on a landscape canvas it is centred, and on a small one it shrinks, content and all, to fit.
// Its content goes on the card (CardOf), in the card's own coordinates.
WindowHandler& AddDialog(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         engine::Rect card, const std::string& titleKey);
// The same with a card of another size in landscape (its content laid out for both shapes).
WindowHandler& AddDialog(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         engine::Rect card, engine::Vec2 landscapeCard, const std::string& titleKey);
// The card of a dialog made by AddDialog.
engine::GameObject& CardOf(WindowHandler& dialog);
// Room kept round a dialog's card on a canvas too small for it.
inline constexpr float CARD_MARGIN = 24;

// A handler that calls `operation` (of the component's class or one of its bases) on the
// component while it exists.
template <class T, class Owner> std::function<void()> Call(T& component, void (Owner::*operation)())
{
    static_assert(std::is_base_of_v<Owner, T>);
    return [ref = engine::Ref<T>(component), operation]
    {
        if (T* target = ref.Get())
            (target->*operation)();
    };
}

} // namespace SceneBuilding
