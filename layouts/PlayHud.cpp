#include "layouts/PlayHud.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
constexpr float BOTTOM_ROW = 1920 - MARGIN - ROUND_SIZE;
constexpr engine::Rect RESTART_CARD{CARD_X, 620, CARD_WIDTH, 760};

struct PadPlace
{
    const char* name;
    const char* picture;
    // The button's column and row in the pad's three by three cells.
    float column;
    float row;
};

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
    case engine::Direction::Right:
        break;
    }
    return {"PadRightButton", Art::PAD_RIGHT, 2, 1};
}
} // namespace

engine::Image& AddTopBar(engine::Scene& scene, engine::GameObject& canvas)
{
    auto& bar = AddDecoration(scene, "TopBar", &canvas, {24, 24, 1080 - 48, TOP_BAR_HEIGHT}, Art::PANEL);
    bar.SetPreserveAspect(false);
    return bar;
}

engine::Text& AddBarText(engine::Scene& scene, const std::string& name, engine::GameObject& canvas,
                         engine::Rect rect, const std::string& key, float size, bool bold)
{
    auto& text = AddLocalisedText(scene, name, &canvas, rect, key, size);
    text.SetTextColor(ON_CARD);
    text.SetBold(bold);
    text.SetAlign(engine::TextAlign::Left);
    return text;
}

engine::Text& AddLimit(engine::Scene& scene, engine::GameObject& canvas, int stars, float x,
                       const std::string& pushes)
{
    const float y = 254;
    for (int i = 0; i < stars; ++i)
        AddDecoration(scene, "Limit" + std::to_string(stars) + "Star" + std::to_string(i + 1), &canvas,
                      {x + static_cast<float>(i) * (SMALL_STAR + 4), y, SMALL_STAR, SMALL_STAR},
                      Art::STAR_FILLED);
    const float textX = x + static_cast<float>(stars) * (SMALL_STAR + 4) + 12;
    auto& text = AddText(scene, "Star" + std::to_string(stars) + "Text", &canvas, {textX, y - 6, 140, 60},
                         pushes, CAPTION_SIZE + 4);
    text.SetTextColor(ON_CARD);
    text.SetBold(true);
    text.SetAlign(engine::TextAlign::Left);
    return text;
}

engine::Button& AddUndoButton(engine::Scene& scene, engine::GameObject& canvas)
{
    return AddIconButton(scene, "UndoButton", &canvas, {MARGIN, BOTTOM_ROW, ROUND_SIZE, ROUND_SIZE},
                         Art::ROUND_BUTTON, Art::ICON_UNDO);
}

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
    return AddRestartButton(scene, "ReloadButton", canvas,
                            {MARGIN + ROUND_SIZE + 24, BOTTOM_ROW, ROUND_SIZE, ROUND_SIZE});
}

WindowHandler& AddPadPanel(engine::Scene& scene, engine::GameObject& canvas, float padSize)
{
    const float right = 1080 - MARGIN;
    const float bottom = 1920 - MARGIN;
    const engine::Rect area{right - 3 * padSize, bottom - 3 * padSize, 3 * padSize, 3 * padSize};
    WindowHandler& pad = AddPanel(scene, "PadPanel", &canvas, area, true);
    // Only the buttons catch touches; the gaps between them belong to the board.
    pad.Object().Get<engine::Image>()->SetPointerTarget(false);
    return pad;
}

engine::Button& AddPadButton(engine::Scene& scene, WindowHandler& pad, engine::Direction direction,
                             float padSize)
{
    const PadPlace place = PlaceOf(direction);
    auto& button = scene.Create(place.name, &pad.Object()).Add<engine::Button>();
    // Children of the panel are placed within its area.
    button.SetRect({place.column * padSize, place.row * padSize, padSize, padSize});
    button.normalPicture = Picture(place.picture);
    button.pressedPicture = button.normalPicture;
    button.disabledPicture = button.normalPicture;
    // A touch see-through, so that a large board still reads under the pad.
    button.tint = {1, 1, 1, 0.85f};
    // Held to walk, it has nothing to press: the keys and controllers walk by themselves.
    button.SetFocusable(false);
    return button;
}

void AddSucceedStars(engine::Scene& scene, engine::GameObject& panel,
                     std::vector<engine::Ref<engine::Image>>& stars)
{
    const float starSize = 180;
    auto starRect = [&](int i)
    {
        // The middle star sits a little higher, as on a podium.
        return engine::Rect{300.0f + static_cast<float>(i) * 240 - starSize / 2, i == 1 ? 600.0f : 640.0f,
                            starSize, starSize};
    };
    for (int i = 0; i < 3; ++i)
        AddDecoration(scene, "SucceedStarEmpty" + std::to_string(i + 1), &panel, starRect(i),
                      Art::STAR_EMPTY);
    for (int i = 0; i < 3; ++i)
    {
        auto& star = AddDecoration(scene, "SucceedStar" + std::to_string(i + 1), &panel, starRect(i),
                                   Art::STAR_FILLED);
        star.Object().SetActive(false);
        stars.emplace_back(star);
    }
}

RestartDialog AddRestartDialog(engine::Scene& scene, engine::GameObject& canvas)
{
    const engine::Rect card = RESTART_CARD;
    WindowHandler& dialog = AddDialog(scene, "RestartDialog", &canvas, card, "restart_title");
    engine::GameObject& root = dialog.Object();
    auto& text = AddLocalisedText(scene, "RestartText", &root, {card.x + 70, 770, card.width - 140, 200},
                                  "restart_question", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    auto& yes =
        AddLabelButton(scene, "RestartYesButton", &root,
                       {WIDE_BUTTON_X, 990, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "restart_yes");
    AddLabelButton(scene, "RestartNoButton", &root, {WIDE_BUTTON_X, 1186, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                   Art::BUTTON, "restart_no")
        .OnClick(Call(dialog, &WindowHandler::Hide));
    root.Add<DefaultButton>().button = yes;
    return {&dialog, &yes};
}

} // namespace PlayHud
