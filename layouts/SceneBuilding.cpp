/*
 * Builds the widgets that the screen layouts are made of, each as a child object created in the
 * scene with its components added and a reference handed back for further wiring. The larger
 * helpers stack on the smaller: a label button is a button plus a localised text, and a dialog is
 * a panel plus an image and a title. Places come either from a plain rect or, through Lay, from a
 * Layout component that can hold a separate landscape place. Pictures are found by name, and child
 * names are built from the parent's name plus a suffix, which CardOf relies on to find a dialog's
 * card again.
 */
#include "layouts/SceneBuilding.h"

#include "art/ArtNames.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "layouts/ScreenStyle.h"
#include "screens/panels/WindowHandler.h"

#include <algorithm>

namespace SceneBuilding
{

engine::PictureRef Picture(const std::string& name)
{
    return engine::Runtime::Current().Pictures().Find(name);
}

engine::GameObject& Object(engine::Scene& scene, const std::string& name, engine::GameObject* parent)
{
    return scene.Create(name, parent);
}

engine::GameObject& AddScreenRoot(engine::Scene& scene)
{
    engine::GameObject& root = scene.Create("Canvas");
    // Lay needs a widget to work on, so the root carries an image with no picture. It must not be
    // a pointer target, as it spans the whole canvas.
    auto& box = root.Add<engine::Image>();
    box.SetPointerTarget(false);
    Lay(box, engine::Place::Scaled(engine::Canvas::PORTRAIT))
        .Landscape(engine::Place::Scaled({engine::Canvas::PORTRAIT.y, engine::Canvas::PORTRAIT.x}));
    return root;
}

engine::Layout& Lay(engine::Widget& widget, const engine::Place& portrait,
                    const engine::Arrangement& arrangement)
{
    // A widget keeps a single Layout: laying it out again changes the portrait place of the one it
    // has instead of adding a second that would compete with it.
    if (engine::Layout* layout = widget.Object().Get<engine::Layout>())
        return layout->Portrait(portrait, arrangement);
    return widget.Object().Add<engine::Layout>(portrait, arrangement);
}

engine::Image& AddImage(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Rect rect, const std::string& picture)
{
    auto& image = scene.Create(name, parent).Add<engine::Image>(Picture(picture));
    image.SetRect(rect);
    return image;
}

engine::Image& AddDecoration(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                             engine::Rect rect, const std::string& picture)
{
    auto& image = AddImage(scene, name, parent, rect, picture);
    image.SetPointerTarget(false);
    return image;
}

engine::Text& AddText(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                      engine::Rect rect, const std::string& text, float fontSize)
{
    auto& widget = scene.Create(name, parent).Add<engine::Text>(text);
    widget.SetRect(rect);
    widget.SetFontSize(fontSize);
    return widget;
}

engine::Text& AddLocalisedText(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               engine::Rect rect, const std::string& key, float fontSize)
{
    // The text starts empty because the key, not a literal, decides what is shown.
    auto& widget = AddText(scene, name, parent, rect, "", fontSize);
    widget.SetLocalisationKey(key);
    return widget;
}

engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                          engine::Rect rect, const std::string& style)
{
    auto& button = scene.Create(name, parent).Add<engine::Button>();
    button.SetRect(rect);
    // The three looks are found by suffix, so a new style needs pictures under its bare name, with
    // "_pressed" and with "_disabled".
    button.normalPicture = Picture(style);
    button.pressedPicture = Picture(style + "_pressed");
    button.disabledPicture = Picture(style + "_disabled");
    return button;
}

engine::Button& AddIconButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                              engine::Rect rect, const std::string& style, const std::string& icon)
{
    auto& button = AddButton(scene, name, parent, rect, style);
    // The button's lip sits below its face, so the icon rides a little high.
    const float size = std::min(rect.width, rect.height) * 0.64f;
    // A 150 x 150 button gets a 96 unit icon at (27, 21): 27 centres it and 6 is taken off the
    // top. Being a decoration, it leaves the press to the button. The tutorial screen reads a
    // button's icon as its first child, so nothing should be added before it.
    auto& image = AddDecoration(scene, name + "Icon", &button.Object(),
                                {(rect.width - size) / 2, (rect.height - size) / 2 - 6, size, size}, icon);
    image.SetTint(ScreenStyle::ICON);
    return button;
}

engine::Button& AddLabelButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               engine::Rect rect, const std::string& style, const std::string& key)
{
    auto& button = AddButton(scene, name, parent, rect, style);
    // Across the face, above the lip, whatever size a layout gives the button.
    auto& label = AddLocalisedText(scene, name + "Label", &button.Object(),
                                   {16, 0, rect.width - 32, rect.height - 12}, key, ScreenStyle::LABEL_SIZE);
    // The same insets as the rect above, but following the button's size: 560 x 176 leaves 528 x
    // 164 for the label.
    Lay(label, engine::Place::Fill({16, 0, 16, 12}));
    label.SetTextColor(ScreenStyle::ON_CARD);
    label.SetBold(true);
    return button;
}

WindowHandler& AddPanel(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Rect rect, bool defaultVisible)
{
    engine::GameObject& panel = scene.Create(name, parent);
    // The image has no picture here; AddDialog fetches it again and turns it into the backdrop.
    panel.Add<engine::Image>().SetRect(rect);
    panel.Add<engine::WidgetGroup>();
    auto& handler = panel.Add<WindowHandler>();
    handler.defaultVisible = defaultVisible;
    return handler;
}

WindowHandler& AddDialog(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         engine::Rect card, const std::string& titleKey)
{
    return AddDialog(scene, name, parent, card, card.Size(), titleKey);
}

WindowHandler& AddDialog(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         engine::Rect card, engine::Vec2 landscapeCard, const std::string& titleKey)
{
    // The rect is empty because the Fill layout below sizes the panel. It starts hidden, the
    // default of AddPanel.
    WindowHandler& dialog = AddPanel(scene, name, parent, {});
    engine::GameObject& root = dialog.Object();
    // The full-canvas backdrop, darkened, is what keeps touches from reaching the screen below.
    auto* dim = root.Get<engine::Image>();
    Lay(*dim, engine::Place::Fill());
    dim->SetPicture(Picture(Art::MENU_BACKGROUND));
    dim->SetPreserveAspect(false);
    dim->SetTint(ScreenStyle::DIM);
    auto& panel = AddImage(scene, name + "Card", &root, {}, Art::PANEL);
    panel.SetPreserveAspect(false);
    const engine::Vec2 size{card.width, card.height};
    // Turns the card's place into an offset from the canvas's centre. A 920 x 1000 card at (80,
    // 420) has its centre at (540, 920), against (540, 960) for the 1080 x 1920 design, so it sits
    // 40 above the middle.
    const engine::Vec2 offCentre{card.Centre().x - engine::Canvas::PORTRAIT.x / 2,
                                 card.Centre().y - engine::Canvas::PORTRAIT.y / 2};
    const engine::Insets margin = engine::Insets::All(CARD_MARGIN);
    Lay(panel, engine::Place::At(engine::Anchor::Centre, size, offCentre).Fitted(margin))
        .Landscape(engine::Place::At(engine::Anchor::Centre, landscapeCard).Fitted(margin));
    auto& title = AddLocalisedText(scene, name + "Title", &panel.Object(), {60, 56, card.width - 120, 100},
                                   titleKey, ScreenStyle::HEADING_SIZE);
    // The band keeps 60 free at either side whatever width the card has, which matters when the
    // landscape card differs from the portrait one.
    Lay(title, engine::Place::Band(engine::Anchor::Top, 100, {60, 56, 60, 0}));
    title.SetTextColor(ScreenStyle::ON_CARD);
    title.SetBold(true);
    return dialog;
}

engine::GameObject& CardOf(WindowHandler& dialog)
{
    // Must match the name AddDialog gives the card. Only direct children are searched.
    const std::string name = dialog.Object().Name() + "Card";
    for (engine::GameObject* child : dialog.Object().Children())
        if (child->Name() == name)
            return *child;
    // With no such child, as in a plain panel, the content goes straight on the panel's own
    // object.
    return dialog.Object();
}

} // namespace SceneBuilding
