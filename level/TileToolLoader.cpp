#include "level/TileToolLoader.h"

#include "engine/app/Runtime.h"
#include "engine/text/Localisation.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "level/LevelInPlay.h"
#include "level/TileToolBuilder.h"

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
    while (!PlayEvents::HasListener())
        co_await engine::NextFrame{};
    GameManager& manager = *GameManager::Instance();
    // A level fixed by the layout is a shipped one; otherwise the level in play, whatever its source.
    const std::shared_ptr<const Data::LevelInPlay> chosen =
        level > 0 ? std::make_shared<const Data::LevelInPlay>(Data::LevelInPlay::Shipped(level))
                  : Data::LevelInPlay::Current();
    level = chosen->ShippedNumber();
    Builder::TileToolBuilder* levelBuilder = builder.Get();
    if (!levelBuilder || !levelBuilder->LoadLevel(*chosen))
    {
        // The log has the reason; the player gets a word instead of an empty board, once the
        // screen's panels have taken their start-up looks.
        co_await engine::NextFrame{};
        if (PlayEvents::HasListener())
            PlayEvents::LevelBroken(engine::Runtime::Current().Texts().Lookup(LEVEL_BROKEN_TEXT));
        co_return;
    }
    built = true;
    manager.SetSwitchCount(levelBuilder->GoalsLeft());
    const TileTool::Data::LevelData& data = levelBuilder->data;
    PlayEvents::LevelBuilt(
        StarScore{.threeStars = data.star3, .twoStars = data.star2, .oneStar = data.star1});
}

} // namespace TileTool::Loader
