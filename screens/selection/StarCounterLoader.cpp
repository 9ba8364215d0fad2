/*
 * Writes the collected stars against three per level, once at start: 7 stars over 12 levels read
 * "7 / 36".
 */
#include "screens/selection/StarCounterLoader.h"

#include "engine/core/GameObject.h"
#include "engine/text/FormatComposite.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

void StarCounterLoader::OnStart()
{
    auto* text = Object().Get<engine::Text>();
    GameManager* manager = GameManager::Instance();
    if (!text || !manager)
        return;
    const std::string collected = std::to_string(manager->StarCollectedCount());
    const std::string most = std::to_string(3 * manager->LevelCount());
    // If formatting yields nothing, the same text is joined by hand.
    text->SetText(engine::FormatComposite(FORMAT, {collected, most}).value_or(collected + " / " + most));
}
