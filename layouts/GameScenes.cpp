#include "layouts/GameScenes.h"

#include "engine/core/Scene.h"
#include "layouts/LevelScene.h"
#include "layouts/LevelSelectScene.h"
#include "layouts/MainMenuScene.h"
#include "screens/GameUI.h"

namespace GameScenes
{

// The tutorial (build index 1) has no layout yet: loading it logs an error and the screen stays.
void Register(engine::SceneManager& scenes)
{
    scenes.Register(GameUI::MAIN_MENU, MainMenuScene::NAME, MainMenuScene::Build);
    scenes.Register(GameUI::LEVEL_SELECT, LevelSelectScene::NAME, LevelSelectScene::Build);
    scenes.Register(GameUI::LEVEL, LevelScene::NAME, LevelScene::Build);
}

} // namespace GameScenes
