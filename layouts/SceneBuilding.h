#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine
{
class Camera;
class Scene;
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
// The root of a screen's widgets ("Canvas"), its portrait design centred on the canvas and shrunk
// to fit it; the board camera, when there is one, shows its picture in the same place
// ("ScreenCameraFrame").
engine::GameObject& AddScreenRoot(engine::Scene& scene, engine::Camera* camera);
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
// card (`name` + "Card") and a localised title (`name` + "Title") at the top of the card. Its
// content goes below the panel's object, in canvas coordinates.
WindowHandler& AddDialog(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         engine::Rect card, const std::string& titleKey);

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
