/*
 * Ties each build index to its screen's name and build function, so that the scene manager can
 * build a screen when it is asked for. Only the level screen depends on `twoFileLevels`: its index
 * is registered once, with one of two builders.
 */
#include "layouts/GameScenes.h"

#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "layouts/CollectionScene.h"
#include "layouts/CollectionsScene.h"
#include "layouts/EditorScene.h"
#include "layouts/LevelScene.h"
#include "layouts/LevelSelectScene.h"
#include "layouts/MainMenuScene.h"
#include "layouts/TutorialScene.h"
#include "screens/controller/GameUI.h"

namespace GameScenes
{

void Register(engine::SceneManager& scenes, bool twoFileLevels)
{
    scenes.Register(GameUI::MAIN_MENU, MainMenuScene::NAME, MainMenuScene::Build);
    scenes.Register(GameUI::LEVEL_TUTORIAL, TutorialScene::NAME, TutorialScene::Build);
    scenes.Register(GameUI::LEVEL_SELECT, LevelSelectScene::NAME, LevelSelectScene::Build);
    scenes.Register(GameUI::EDITOR, EditorScene::NAME, EditorScene::Build);
    scenes.Register(GameUI::COLLECTIONS, CollectionsScene::NAME, CollectionsScene::Build);
    scenes.Register(GameUI::COLLECTION, CollectionScene::NAME, CollectionScene::Build);
    if (!twoFileLevels)
    {
        scenes.Register(GameUI::LEVEL, LevelScene::NAME, LevelScene::Build);
        return;
    }
    scenes.Register(GameUI::LEVEL, LevelScene::NAME,
                    [](engine::Scene& scene)
                    {
                        // The manager is read when the screen is built, not when it is registered,
                        // so the level is the one current at that moment. Without a manager the
                        // level is 0.
                        const GameManager* manager = GameManager::Instance();
                        LevelScene::BuildTwoFile(scene, manager ? manager->CurrentLevel() : 0);
                    });
}

} // namespace GameScenes
