/*
 * Builds the pieces of the screen shown during play: a top bar with its texts and star limits,
 * round undo and restart buttons, a direction pad, a row of result stars and a restart dialog.
 * Each function creates objects under the parent it is given and, where one is needed later, hands
 * back a reference, so nothing is kept here between calls. The bar must exist before its texts and
 * limits, and the pad panel before its buttons. Most pieces get a portrait place and a second one
 * for landscape, where the bar turns into a card in the top left corner.
 */
#include "layouts/PlayHud.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/WindowHandler.h"

namespace PlayHud
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{
constexpr float SMALL_STAR = 48;
constexpr engine::Rect RESTART_CARD{CARD_X, 620, CARD_WIDTH, 760};

// What sets one pad button apart from the others; column and row are floats because they are
// multiplied by the button size.
struct PadPlace
{
    const char* name;
    const char* picture;
    // The button's column and row in the pad's three by three cells.
    float column;
    float row;
};

// Row 0 is the top row, so the four buttons form a cross and the middle and corner cells stay
// empty.
PadPlace PlaceOf(engine::Direction direction)
{
    switch (direction)
    {
    case engine::Direction::Up:
        return {"PadUpButton", Art::PAD_UP, 1, 0};
    case engine::Direction::Down:
        return {"PadDownButton", Art::PAD_DOWN, 1, 2};
    case engine::Direction::Left:
        return {"PadLeftButton", Art::PAD_LEFT, 0, 1};
    // Right leaves the switch for the final return, which gives the function a result on every
    // path.
    case engine::Direction::Right:
        break;
    }
    return {"PadRightButton", Art::PAD_RIGHT, 2, 1};
}
} // namespace

engine::Image& AddTopBar(engine::Scene& scene, engine::GameObject& canvas)
{
    // The picture has to fill whatever shape the bar takes, so its own proportions are not kept.
    auto& bar = AddDecoration(scene, "TopBar", &canvas, {}, Art::PANEL);
    bar.SetPreserveAspect(false);
    // As wide as the portrait design, centred on a wider one: stretched, its rim would widen too.
    Lay(bar, engine::Place::At(engine::Anchor::Top, {1080 - 2 * EDGE, TOP_BAR_HEIGHT}, {0, EDGE}))
        .Landscape(engine::Place::At(engine::Anchor::TopLeft, SIDE_CARD, {EDGE, EDGE}));
    return bar;
}

// Turns a left edge x on the 1080 wide portrait design into an offset from the middle of the
// screen, as the top anchor measures it. With x 100 and a width of 200 the centre lies at 200, so
// the offset is 200 - 540 = -340.
engine::Place OnBar(float x, float y, engine::Vec2 size)
{
    return engine::Place::At(engine::Anchor::Top, size, {x + size.x / 2 - 540, y});
}

engine::Text& AddBarText(engine::Scene& scene, const std::string& name, engine::Image& bar,
                         engine::Rect portrait, float landscapeTop, float landscapeScale,
                         const std::string& key, float size, bool bold)
{
    auto& text = AddLocalisedText(scene, name, &bar.Object(), portrait, key, size);
    text.SetTextColor(ON_CARD);
    text.SetBold(bold);
    text.SetAlign(engine::TextAlign::Left);
    // The line is laid out at width / landscapeScale and then scaled, so it ends up filling the
    // card between its side margins: at a scale of 0.5 the box is twice as wide before it is
    // shrunk.
    const float width = SIDE_CARD.x - 2 * SIDE_TEXT_LEFT;
    const engine::Place line =
        engine::Place::Fixed({SIDE_TEXT_LEFT, landscapeTop, width / landscapeScale, portrait.height});
    Lay(text, engine::Place::Fixed(portrait)).Landscape(line.ScaledBy(landscapeScale));
    return text;
}

engine::Text& AddLimit(engine::Scene& scene, engine::Image& bar, int stars, float x,
                       const std::string& pushes)
{
    const std::string name = "Limit" + std::to_string(stars);
    constexpr float LINE = 60;
    auto& limit = AddDecoration(scene, name, &bar.Object(), {}, "");
    // In landscape the limits stack with the most stars on top: three stars at 212, two at 276,
    // one at 340. In portrait they share one line and x sets them apart.
    const float landscapeY = 212 + static_cast<float>(3 - stars) * (LINE + 4);
    Lay(limit, engine::Place::Fixed({x, 224, 320, LINE}))
        .Landscape(engine::Place::Fixed({SIDE_TEXT_LEFT, landscapeY, 360, LINE}));
    for (int i = 0; i < stars; ++i)
        AddDecoration(scene, name + "Star" + std::to_string(i + 1), &limit.Object(),
                      {static_cast<float>(i) * (SMALL_STAR + 4), 6, SMALL_STAR, SMALL_STAR},
                      Art::STAR_FILLED);
    // The text starts 12 after the room taken by the stars: three stars take 3 * 52 = 156, so it
    // starts at 168 and ends at 308, inside the 320 wide line.
    const float textX = static_cast<float>(stars) * (SMALL_STAR + 4) + 12;
    auto& text = AddText(scene, "Star" + std::to_string(stars) + "Text", &limit.Object(),
                         {textX, 0, 140, LINE}, pushes, CAPTION_SIZE + 4);
    text.SetTextColor(ON_CARD);
    text.SetBold(true);
    text.SetAlign(engine::TextAlign::Left);
    return text;
}

engine::Button& AddUndoButton(engine::Scene& scene, engine::GameObject& canvas)
{
    auto& undo = AddIconButton(scene, "UndoButton", &canvas, {0, 0, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_UNDO);
    Lay(undo, engine::Place::At(engine::Anchor::BottomLeft, {ROUND_SIZE, ROUND_SIZE}, {MARGIN, -MARGIN}));
    return undo;
}

// The tint goes to the button's first child, so this relies on AddIconButton creating the icon
// before any other child.
engine::Button& AddRestartButton(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                 engine::Rect rect)
{
    auto& button = AddIconButton(scene, name, &parent, rect, Art::RESTART_BUTTON, Art::ICON_RELOAD);
    // White reads best on the coral face.
    button.Object().Children().front()->Get<engine::Image>()->SetTint(Art::Palette::WHITE);
    return button;
}

engine::Button& AddReloadButton(engine::Scene& scene, engine::GameObject& canvas)
{
    auto& reload = AddRestartButton(scene, "ReloadButton", canvas, {0, 0, ROUND_SIZE, ROUND_SIZE});
    // One button width and a gap of 24 to the right of the undo button, which has the same corner
    // and margin.
    Lay(reload, engine::Place::At(engine::Anchor::BottomLeft, {ROUND_SIZE, ROUND_SIZE},
                                  {MARGIN + ROUND_SIZE + 24, -MARGIN}));
    return reload;
}

// Column 2 is the rightmost and rowsUp 0 the lowest, at `bottom` above the screen's edge; lower
// columns step left and higher rows step up by one pitch. The button keeps its design size and is
// scaled to SIDE_BUTTON, so buttons of different sizes come out equal.
engine::Place SideButton(float size, int column, int rowsUp, float bottom)
{
    const float pitch = SIDE_BUTTON + SIDE_GAP;
    const engine::Vec2 offset{-RIGHT_EDGE - static_cast<float>(2 - column) * pitch,
                              -bottom - static_cast<float>(rowsUp) * pitch};
    return engine::Place::At(engine::Anchor::BottomRight, {size, size}, offset).ScaledBy(SIDE_BUTTON / size);
}

WindowHandler& AddPadPanel(engine::Scene& scene, engine::GameObject& canvas, float padSize)
{
    WindowHandler& pad = AddPanel(scene, "PadPanel", &canvas, {}, true);
    auto& area = *pad.Object().Get<engine::Image>();
    // Only the buttons catch touches; the gaps between them belong to the board.
    area.SetPointerTarget(false);
    // Three cells each way. Landscape scales the whole square to SIDE_PAD instead of resizing it,
    // so button places worked out from padSize hold in both layouts.
    const engine::Vec2 size{3 * padSize, 3 * padSize};
    const engine::Place corner = engine::Place::At(engine::Anchor::BottomRight, size, {-MARGIN, -MARGIN});
    Lay(area, corner).Landscape(corner.ScaledBy(SIDE_PAD / size.x));
    return pad;
}

// padSize must be the value given to AddPadPanel, or the buttons will not fit its area. With 100,
// the down button lies at 100, 200. No handler is attached here; the button is returned for that.
engine::Button& AddPadButton(engine::Scene& scene, WindowHandler& pad, engine::Direction direction,
                             float padSize)
{
    const PadPlace place = PlaceOf(direction);
    auto& button = scene.Create(place.name, &pad.Object()).Add<engine::Button>();
    // Children of the panel are placed within its area.
    button.SetRect({place.column * padSize, place.row * padSize, padSize, padSize});
    // One picture serves all three states, so pressing or disabling the button does not swap it.
    button.normalPicture = Picture(place.picture);
    button.pressedPicture = button.normalPicture;
    button.disabledPicture = button.normalPicture;
    // A touch see-through, so that a large board still reads under the pad.
    button.tint = {1, 1, 1, 0.85f};
    // Held to walk, it has nothing to press: the keys and controllers walk by themselves.
    button.SetFocusable(false);
    return button;
}

// Appends the three filled stars to `stars` from left to right, without clearing what it already
// holds. They start inactive, so only the empty ones show until a filled star is activated.
void AddSucceedStars(engine::Scene& scene, engine::GameObject& card, float top,
                     std::vector<engine::Ref<engine::Image>>& stars)
{
    const float starSize = 180;
    auto starRect = [&](int i)
    {
        // The middle star sits a little higher, as on a podium.
        return engine::Rect{130 + static_cast<float>(i) * 240, i == 1 ? top : top + 40, starSize, starSize};
    };
    // All the empty stars are created first, so that each filled one is drawn over the empty one
    // in the same place.
    for (int i = 0; i < 3; ++i)
        AddDecoration(scene, "SucceedStarEmpty" + std::to_string(i + 1), &card, starRect(i), Art::STAR_EMPTY);
    for (int i = 0; i < 3; ++i)
    {
        auto& star =
            AddDecoration(scene, "SucceedStar" + std::to_string(i + 1), &card, starRect(i), Art::STAR_FILLED);
        star.Object().SetActive(false);
        stars.emplace_back(star);
    }
}

RestartDialog AddRestartDialog(engine::Scene& scene, engine::GameObject& canvas)
{
    WindowHandler& dialog = AddDialog(scene, "RestartDialog", &canvas, RESTART_CARD, "restart_title");
    engine::GameObject& root = dialog.Object();
    engine::GameObject& card = CardOf(dialog);
    auto& text = AddLocalisedText(scene, "RestartText", &card, {CARD_TEXT_X, 150, CARD_TEXT_WIDTH, 200},
                                  "restart_question", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    // The yes button gets no click handler here, unlike the no button, which just hides the
    // dialog; it is returned with the dialog so that the caller can attach one.
    auto& yes =
        AddLabelButton(scene, "RestartYesButton", &card,
                       {CARD_BUTTON_X, 370, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "restart_yes");
    AddLabelButton(scene, "RestartNoButton", &card, {CARD_BUTTON_X, 566, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                   Art::BUTTON, "restart_no")
        .OnClick(Call(dialog, &WindowHandler::Hide));
    // Yes is the dialog's default button, as in the tutorial dialog of the main menu.
    root.Add<DefaultButton>().button = yes;
    return {&dialog, &yes};
}

} // namespace PlayHud
