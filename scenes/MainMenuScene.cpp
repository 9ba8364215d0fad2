/*
 * Builds the kept managers first, then an object that carries the GameUI controller.
 */
#include "scenes/MainMenuScene.h"

#include "engine/core/Scene.h"
#include "scenes/KeptManagers.h"
#include "screens/GameUI.h"

namespace MainMenuScene
{

void Build(engine::Scene& scene)
{
    KeptManagers::Build(scene);
    scene.Create("GameUI").Add<GameUI>();
}

} // namespace MainMenuScene
