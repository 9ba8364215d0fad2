#include "layouts/KeptManagers.h"

#include "ads/SpotwellManager.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "layouts/ComposedMusic.h"
#include "layouts/GameLanguages.h"
#include "level/LevelCatalog.h"
#include "screens/AudioManager.h"
#include "screens/DontDestroy.h"
#include "screens/GameRateManager.h"

namespace KeptManagers
{

void Build(engine::Scene& scene)
{
    engine::GameObject& gameManagerObject = scene.Create("GameManager");
    auto& manager = gameManagerObject.Add<GameManager>();
    manager.levelCount = TileTool::Data::LEVEL_COUNT;
    manager.languages = GameLanguages::Names();
    gameManagerObject.Add<DontDestroy>();

    // The manager comes before its music source: a copy made by a later visit of the main menu
    // removes its object when it starts, before that copy's source could start the music again.
    engine::GameObject& audioObject = scene.Create("AudioManager");
    audioObject.Add<AudioManager>();
    auto& music = audioObject.Add<engine::MusicSource>();
    music.SetTrack(std::make_shared<ComposedMusic>());
    audioObject.Add<DontDestroy>();

    engine::GameObject& rateObject = scene.Create("GameRateManager");
    rateObject.Add<GameRateManager>();
    rateObject.Add<DontDestroy>();

    scene.Create("SpotwellManager").Add<Spotwell::Core::SpotwellManager>();
}

} // namespace KeptManagers
