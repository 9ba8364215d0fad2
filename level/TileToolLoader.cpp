#include "level/TileToolLoader.h"

#include "engine/app/Runtime.h"
#include "engine/text/Localisation.h"
#include "game/GameManager.h"
#include "level/TileToolBuilder.h"
#include "screens/GameUI.h"

namespace TileTool::Loader
{

void TileToolLoader::OnStart()
{
    StartRoutine(Load());
}

engine::Routine TileToolLoader::Load()
{
    while (!GameManager::Instance())
        co_await engine::NextFrame{};
    while (!GameUI::Instance())
        co_await engine::NextFrame{};
    GameManager& manager = *GameManager::Instance();
    if (level <= 0)
        level = manager.CurrentLevel();
    Builder::TileToolBuilder* levelBuilder = builder.Get();
    if (!levelBuilder || !levelBuilder->LoadLevel(level))
    {
        // The log has the reason; the player gets a word instead of an empty board, once the
        // screen's panels have taken their start-up looks.
        co_await engine::NextFrame{};
        if (GameUI* ui = GameUI::Instance())
            ui->ShowAlert(engine::Runtime::Current().Text().Text(LEVEL_BROKEN_TEXT));
        co_return;
    }
    built = true;
    manager.SetSwitchCount(levelBuilder->data.SwitchCount());
    GameUI& ui = *GameUI::Instance();
    ui.SetMoveCountFor1Star(levelBuilder->data.star1);
    ui.SetMoveCountFor2Stars(levelBuilder->data.star2);
    ui.SetMoveCountFor3Stars(levelBuilder->data.star3);
    ui.UpdateMoveText();
}

} // namespace TileTool::Loader
