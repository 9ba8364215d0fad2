/*
 * Writes the star total on its object's text once at the start, at three stars a level: 10 stars
 * over 20 levels reads "10 / 60" if the format fails.
 */
#include "screens/StarCounterLoader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "screens/GameUI.h"

void StarCounterLoader::OnStart()
{
    auto* text = Object().Get<engine::Text>();
    GameManager* manager = GameManager::Instance();
    if (!text || !manager)
        return;
    const std::string collected = std::to_string(manager->StarCollectedCount());
    const std::string most = std::to_string(3 * manager->LevelCount());
    text->SetText(GameUI::FormatComposite(FORMAT, {collected, most}).value_or(collected + " / " + most));
}
