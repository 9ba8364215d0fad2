/*
 * Gives the scene manager a build index, a name and a builder function for the main menu and the
 * level.
 */
#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/LevelScene.h"
#include "scenes/MainMenuScene.h"
#include "screens/GameUI.h"

namespace GameScenes
{

void Register(engine::SceneManager& scenes)
{
    scenes.Register(GameUI::MAIN_MENU, MainMenuScene::NAME, MainMenuScene::Build);
    scenes.Register(GameUI::LEVEL, LevelScene::NAME, LevelScene::Build);
}

} // namespace GameScenes
