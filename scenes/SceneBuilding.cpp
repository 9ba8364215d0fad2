/*
 * Each widget helper creates a named object under the given parent, adds its component, sets its
 * rectangle and returns the component, so that a layout can go on wiring it. Pictures are given by
 * name and looked up through the current runtime, which therefore has to exist before a helper
 * that needs one is called.
 */
#include "scenes/SceneBuilding.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "screens/WindowHandler.h"

namespace SceneBuilding
{

engine::PictureRef Picture(const std::string& name) { return engine::Runtime::Current().Pictures().Find(name); }

engine::GameObject& Object(engine::Scene& scene, const std::string& name, engine::GameObject* parent)
{
    return scene.Create(name, parent);
}

engine::Image& AddImage(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                        const std::string& picture)
{
    auto& image = scene.Create(name, parent).Add<engine::Image>(Picture(picture));
    image.SetRect(rect);
    return image;
}

engine::Text& AddText(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                      const std::string& text, float fontSize)
{
    auto& widget = scene.Create(name, parent).Add<engine::Text>(text);
    widget.SetRect(rect);
    widget.SetFontSize(fontSize);
    return widget;
}

engine::Text& AddLocalisedText(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               engine::Rect rect, const std::string& key, float fontSize)
{
    // Built as a plain text first, so both kinds share one layout path; the key is set on the
    // finished widget.
    auto& widget = AddText(scene, name, parent, rect, "", fontSize);
    widget.SetLocalisationKey(key);
    return widget;
}

engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                          const std::string& style)
{
    auto& button = scene.Create(name, parent).Add<engine::Button>();
    button.SetRect(rect);
    // The style name is the stem of three picture names: "button_round" also looks up
    // "button_round_pressed" and "button_round_disabled". A new style needs pictures under all
    // three names to show each look.
    button.normalPicture = Picture(style);
    button.pressedPicture = Picture(style + "_pressed");
    button.disabledPicture = Picture(style + "_disabled");
    return button;
}

WindowHandler& AddPanel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                        bool defaultVisible)
{
    engine::GameObject& panel = scene.Create(name, parent);
    // The backing image gets a rectangle but no picture; image, group and handler all sit on the
    // same object.
    panel.Add<engine::Image>().SetRect(rect);
    panel.Add<engine::WidgetGroup>();
    auto& handler = panel.Add<WindowHandler>();
    handler.defaultVisible = defaultVisible;
    // Callers get the handler and reach the panel through its Object(), for instance to put
    // children under it.
    return handler;
}

} // namespace SceneBuilding
