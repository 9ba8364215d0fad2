/*
 * Lays out the level screen in code: first the board, then a canvas whose widgets are handed to
 * the GameUI controller through its fields. The controller sits on an object of its own, outside
 * the canvas.
 */
#include "scenes/LevelScene.h"

#include "art/ArtNames.h"
#include "engine/core/Scene.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BoardLayout.h"
#include "scenes/SceneBuilding.h"
#include "screens/GameUI.h"
#include "screens/WindowHandler.h"

namespace LevelScene
{

using namespace SceneBuilding;

void Build(engine::Scene& scene)
{
    BoardLayout::Build(scene);

    engine::GameObject& canvas = scene.Create("Canvas");
    auto& ui = scene.Create("GameUI").Add<GameUI>();
    ui.pushesCounter = scene.Create("PushesToken", &canvas).Add<engine::LocalisationToken>("pushes");
    ui.levelTitle = scene.Create("LevelToken", &canvas).Add<engine::LocalisationToken>("level");
    ui.star3Text = AddText(scene, "Star3Text", &canvas, {100, 200, 200, 60}, "0", 40);
    ui.star2Text = AddText(scene, "Star2Text", &canvas, {440, 200, 200, 60}, "0", 40);
    ui.star1Text = AddText(scene, "Star1Text", &canvas, {780, 200, 200, 60}, "0", 40);

    auto& undo = AddButton(scene, "UndoButton", &canvas, {452, 1700, 176, 176}, Art::ROUND_BUTTON);
    // The handler holds a checked reference instead of a plain one, so a click after the
    // controller is gone does nothing.
    undo.OnClick([ref = engine::Ref<GameUI>(ui)] {
        if (ref)
            ref->BackMovementButtonClicked();
    });
    ui.backMovementButton = undo;

    WindowHandler& succeed = AddPanel(scene, "SucceedPanel", &canvas, {0, 0, 1080, 1920});
    ui.succeedPanel = succeed;
    for (int i = 0; i < 3; ++i)
    {
        // The stars are children of the panel, 200 apart and 180 wide: x is 250, 450 and 650,
        // which leaves gaps of 20. Each starts inactive and joins the controller's list from left
        // to right.
        auto& star = AddImage(scene, "SucceedStar" + std::to_string(i + 1), &succeed.Object(),
                              {250.0f + 200 * i, 700, 180, 180}, Art::STAR_FILLED);
        star.Object().SetActive(false);
        ui.stars.emplace_back(star);
    }
}

} // namespace LevelScene
