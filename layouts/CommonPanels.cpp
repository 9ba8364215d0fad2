/*
 * Lays out the rate and alert dialogs and the music button, and ties them to a screen's GameUI.
 * The dialogs take two steps: AddDialogs makes the cards and returns plain pointers to them, then,
 * once the screen has made its GameUI, Wire fills the cards with text and buttons and stores them
 * in the controller's fields. AddMusicButton needs the controller as well and does its work in one
 * call.
 */
#include "layouts/CommonPanels.h"

#include "art/ArtNames.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/WindowHandler.h"

namespace CommonPanels
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{
// An answer button that runs the controller's handler and then closes its dialog.
void Answer(engine::Button& button, GameUI& ui, void (GameUI::*handler)(), WindowHandler& dialog)
{
    button.OnClick(Call(ui, handler));
    button.OnClick(Call(dialog, &WindowHandler::Hide));
}

engine::Text& Body(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                   engine::Rect rect, const std::string& key)
{
    auto& text = AddLocalisedText(scene, name, &parent, rect, key, BODY_SIZE);
    text.SetTextColor(ON_CARD);
    return text;
}
} // namespace

namespace
{
constexpr engine::Rect RATE_CARD{CARD_X, 440, CARD_WIDTH, 1040};
constexpr engine::Rect ALERT_CARD{CARD_X, 620, CARD_WIDTH, 680};

void WireRate(engine::Scene& scene, GameUI& ui, WindowHandler& dialog)
{
    engine::GameObject& root = dialog.Object();
    engine::GameObject& card = CardOf(dialog);
    // Four lines, the longest language's with room to spare at any scale.
    Body(scene, "GameRateText", card, {CARD_TEXT_X, 160, CARD_TEXT_WIDTH, 240}, "rate_question")
        .SetFontSize(CAPTION_SIZE + 2);
    const float first = 440;
    // The buttons stand at 440, 440 + pitch and 440 + 2 * pitch, so the last one ends at 480 + 3 *
    // BUTTON_HEIGHT; that sum has to stay under RATE_CARD's height of 1040.
    const float pitch = BUTTON_HEIGHT + 20;
    Answer(AddLabelButton(scene, "RateYesButton", &card,
                          {CARD_BUTTON_X, first, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "rate_yes"),
           ui, &GameUI::GameRateYesButtonClicked, dialog);
    auto& maybe = AddLabelButton(scene, "RateMaybeButton", &card,
                                 {CARD_BUTTON_X, first + pitch, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                                 Art::BUTTON, "rate_maybe");
    Answer(maybe, ui, &GameUI::GameRateMaybeButtonClicked, dialog);
    // A key pressed in passing should neither open the store nor turn the prompt off for good.
    root.Add<DefaultButton>().button = maybe;
    Answer(AddLabelButton(scene, "RateNoButton", &card,
                          {CARD_BUTTON_X, first + 2 * pitch, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON,
                          "rate_no"),
           ui, &GameUI::GameRateNoButtonClicked, dialog);
    ui.gameRateDialog = dialog;
}

void WireAlert(engine::Scene& scene, GameUI& ui, WindowHandler& dialog)
{
    engine::GameObject& root = dialog.Object();
    engine::GameObject& card = CardOf(dialog);
    // Alerts are the game's own messages, written as they come, so the text is plain.
    auto& text = AddText(scene, "AlertText", &card, {CARD_TEXT_X, 160, CARD_TEXT_WIDTH, 260}, "", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    auto& ok = AddLabelButton(scene, "AlertOkButton", &card,
                              {CARD_BUTTON_X, 456, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "ok");
    // Unlike the rate answers, nothing here hides the dialog directly: closing it is left to the
    // controller's handler, which reaches the dialog through alertDialog.
    ok.OnClick(Call(ui, &GameUI::AlertOkButtonClicked));
    root.Add<DefaultButton>().button = ok;
    ui.alertDialog = dialog;
    ui.alertText = text;
}
} // namespace

Dialogs AddDialogs(engine::Scene& scene, engine::GameObject& canvas)
{
    Dialogs dialogs;
    dialogs.rate = &AddDialog(scene, "GameRateDialog", &canvas, RATE_CARD, "rate_title");
    dialogs.alert = &AddDialog(scene, "AlertDialog", &canvas, ALERT_CARD, "alert_title");
    return dialogs;
}

// Both pointers are dereferenced without a check, so pass what AddDialogs returned for the same
// scene, not a default-made Dialogs, whose members are null.
void Wire(engine::Scene& scene, GameUI& ui, const Dialogs& dialogs)
{
    WireRate(scene, ui, *dialogs.rate);
    WireAlert(scene, ui, *dialogs.alert);
}

engine::Button& AddMusicButton(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas,
                               engine::Rect rect)
{
    auto& button = AddIconButton(scene, "MusicButton", &canvas, rect, Art::ROUND_BUTTON, Art::ICON_MUSIC_ON);
    button.OnClick(Call(ui, &GameUI::MuteMusicButtonClicked));
    // The icon is taken as the button's first child, so AddIconButton has to put its Image there.
    // The controller gets that Image along with both pictures and needs no knowledge of the button
    // itself.
    ui.musicImage = *button.Object().Children().front()->Get<engine::Image>();
    ui.musicOn = Picture(Art::ICON_MUSIC_ON);
    ui.musicOff = Picture(Art::ICON_MUSIC_OFF);
    return button;
}

} // namespace CommonPanels
