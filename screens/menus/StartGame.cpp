/*
 * Polls the input each frame and turns it into the options panel or the controller's tutorial
 * dialog. No input is taken before the splash has finished and a manager exists. Options is
 * checked first and ends the frame, so one frame never leads to both.
 */
#include "screens/menus/StartGame.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"

bool StartGame::Touched() const
{
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.GetInput();
    if (input.TouchCount() == 0)
        return false;
    // Looks at the first touch in the list only; a further finger put down beside it is not
    // considered.
    const engine::Touch& touch = input.GetTouch(0);
    return touch.phase == engine::TouchPhase::Began && !runtime.Ui().IsPointerOverWidget(touch.position);
}

void StartGame::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::Input& input = runtime.GetInput();
    if (!runtime.SplashFinished() || !GameManager::Instance())
        return;
    // The focus has taken a confirm meant for a button; what is left is the screen's own.
    const bool free = !runtime.Ui().IsCanvasCovered();
    if (free && input.TakeAction(engine::Action::Options))
    {
        if (WindowHandler* panel = options.Get())
            panel->Show();
        return;
    }
    // `free` is tested first, so a confirm made under a covering dialog is not taken here. A touch
    // is judged by the widget test in Touched instead.
    const bool confirmed = free && input.TakeAction(engine::Action::Confirm);
    if (confirmed || Touched())
        if (GameUI* ui = GameUI::Instance())
            ui->ShowTutorialDialog();
}
