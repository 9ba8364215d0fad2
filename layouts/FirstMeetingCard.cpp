/*
 * Lays out the first-meeting card and the button that brings it back, both driven by one
 * FirstMeetings component. AddCard makes the dialog, hands the component the board's ice and arrow
 * layers and the card's title, pictures and text, then covers the card with a closing button.
 * AddHelpButton takes the component that AddCard returns, so the card has to come first.
 */
#include "layouts/FirstMeetingCard.h"

#include "art/ArtNames.h"
#include "engine/core/Scene.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "layouts/BoardLayout.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "screens/aids/FirstMeetings.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/WindowHandler.h"

namespace FirstMeetingCard
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{
constexpr engine::Rect CARD{CARD_X, 560, CARD_WIDTH, 820};
constexpr float CELL = 150;
constexpr float CELL_GAP = 10;
// Softer than the text, as a hint should be.
constexpr engine::Color HINT{0.45f, 0.48f, 0.55f, 1};
} // namespace

FirstMeetings& AddCard(engine::Scene& scene, engine::GameObject& canvas, const BoardLayout::Board& board)
{
    WindowHandler& panel = AddDialog(scene, "FirstMeetingCard", &canvas, CARD, "meet_ice_title");
    engine::GameObject& root = panel.Object();
    engine::GameObject& card = CardOf(panel);
    auto& meetings = scene.Create("FirstMeetings").Add<FirstMeetings>();
    meetings.iceTilemap = board.ice;
    meetings.arrowsTilemap = board.arrows;
    meetings.card = panel;
    // The title is found by the dialog's name with "Title" added and used without a check, so
    // renaming the dialog means renaming it here too.
    meetings.title = *scene.Find("FirstMeetingCardTitle")->Get<engine::Text>();

    // With four pictures the row is 4 * 150 + 3 * 10 = 630 units wide, and what is left of the
    // card's width is split evenly on both sides.
    const float rowWidth =
        FirstMeetings::PICTURE_COUNT * CELL + (FirstMeetings::PICTURE_COUNT - 1) * CELL_GAP;
    const float rowX = (CARD.width - rowWidth) / 2;
    for (std::size_t i = 0; i < FirstMeetings::PICTURE_COUNT; ++i)
    {
        const engine::Rect cell{rowX + static_cast<float>(i) * (CELL + CELL_GAP), 190, CELL, CELL};
        const std::string name = "FirstMeetingCell" + std::to_string(i + 1);
        // The floor is added before the picture in the same place, so the picture lies over it.
        // Only the picture is handed to the component; the floor stays as it is.
        AddDecoration(scene, name + "Floor", &card, cell, Art::FLOOR);
        meetings.pictures[i] = AddDecoration(scene, name, &card, cell, Art::FLOOR);
    }
    // Room for five lines: the longest sentences take that many in some languages.
    auto& text = AddLocalisedText(scene, "FirstMeetingText", &card, {CARD_TEXT_X, 370, CARD_TEXT_WIDTH, 310},
                                  "meet_ice_text", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    meetings.text = text;
    auto& hint = AddLocalisedText(scene, "FirstMeetingHint", &card, {CARD_TEXT_X, 700, CARD_TEXT_WIDTH, 70},
                                  "meet_hint", CAPTION_SIZE);
    hint.SetTextColor(HINT);

    // Last, so that it lies over the whole card: a tap anywhere closes it.
    auto& close = scene.Create("FirstMeetingCloseButton", &root).Add<engine::Button>();
    Lay(close, engine::Place::Fill());
    close.OnClick(Call(meetings, &FirstMeetings::Close));
    root.Add<DefaultButton>().button = close;
    return meetings;
}

engine::Button& AddHelpButton(engine::Scene& scene, engine::GameObject& hud, FirstMeetings& meetings)
{
    // The position of 0, 0 is only a start: the caller lays the returned button out for each
    // orientation.
    auto& help = AddButton(scene, "HelpButton", &hud, {0, 0, HELP_SIZE, HELP_SIZE}, Art::ROUND_BUTTON);
    // The button's lip sits below its face, so the mark rides a little high.
    auto& mark =
        AddText(scene, "HelpButtonMark", &help.Object(), {0, -6, HELP_SIZE, HELP_SIZE}, "?", HEADING_SIZE);
    mark.SetTextColor(ON_CARD);
    mark.SetBold(true);
    help.OnClick(Call(meetings, &FirstMeetings::HelpButtonClicked));
    return help;
}

} // namespace FirstMeetingCard
