#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Rect.h"

#include <string>

namespace engine
{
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

engine::GameObject& Object(engine::Scene& scene, const std::string& name, engine::GameObject* parent = nullptr);
engine::Image& AddImage(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                        const std::string& picture);
engine::Text& AddText(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                      const std::string& text, float fontSize);
engine::Text& AddLocalisedText(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               engine::Rect rect, const std::string& key, float fontSize);
// A button with the picture set `style` ("button", "button_round", "button_level"): normal,
// pressed and disabled looks.
engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                          const std::string& style);
// A panel: a widget group with a window handler, hidden at start unless told otherwise.
WindowHandler& AddPanel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                        bool defaultVisible = false);

} // namespace SceneBuilding
