#include "screens/menus/StartGame.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "screens/controller/GameUI.h"

void StartGame::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.GetInput();
    if (!runtime.SplashFinished() || !GameManager::Instance() || input.TouchCount() == 0)
        return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began)
        return;
    if (runtime.Ui().IsPointerOverWidget(touch.position))
        return;
    if (GameUI* ui = GameUI::Instance())
        ui->ShowTutorialDialog();
}
