#include "layouts/KeptManagers.h"

#include "ads/Core/Component/CorvaneAds.h"
#include "ads/Core/Format/Corvane/Interstitial.h"
#include "ads/Core/Format/Corvane/RewardedVideo.h"
#include "ads/Core/SpotwellManager.h"
#include "art/ArtNames.h"
#include "art/ComposedMusic.h"
#include "engine/ads/AdService.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "layouts/GameLanguages.h"
#include "level/LevelCatalog.h"
#include "screens/kept/AudioManager.h"
#include "screens/kept/DontDestroy.h"
#include "screens/kept/GameRateManager.h"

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

    BuildAdManager(scene);
}

void BuildAdManager(engine::Scene& scene)
{
    using namespace Spotwell::Core;
    // The network and its formats sit on the manager's own object, so that a copy made by a later
    // visit of the main menu tears down its own network when it removes itself.
    engine::GameObject& object = scene.Create("SpotwellManager");
    auto& manager = object.Add<SpotwellManager>();
    manager.SetDontDestroyOnLoad(true);
    manager.defaultType = Util::AdType::INTERSTITIAL;
    auto& network = object.Add<Component::CorvaneAds>();
    network.SetGameIds(Util::PlatformIdDictionary{
        {"Android", GAME_ID_ANDROID}, {"iOS", GAME_ID_IOS}, {"Desktop", GAME_ID_DESKTOP}});
    auto& interstitial = object.Add<Format::Corvane::Interstitial>();
    interstitial.SetPlacementId(INTERSTITIAL_PLACEMENT);
    auto& rewarded = object.Add<Format::Corvane::RewardedVideo>();
    rewarded.SetPlacementId(REWARDED_PLACEMENT);
    // No shipped screen has room for a banner strip: it would cover the pad or the board.
    network.adFormats = {{Util::AdType::INTERSTITIAL, interstitial},
                         {Util::AdType::REWARDED_VIDEO, rewarded}};
    manager.component = network;
}

void SetUpAdService(engine::AdService& service)
{
    service.AddPlacement(INTERSTITIAL_PLACEMENT, engine::AdPlacementKind::Interstitial);
    service.AddPlacement(REWARDED_PLACEMENT, engine::AdPlacementKind::Rewarded);
    service.AddPlacement(BANNER_PLACEMENT, engine::AdPlacementKind::Banner);
    engine::AdService::Look look;
    look.card = Art::PANEL;
    look.button = Art::BUTTON;
    look.roundButton = Art::ROUND_BUTTON;
    look.closeIcon = Art::ICON_CLOSE;
    look.emblem = Art::LOGO;
    look.showcase.assign(Art::CRATES.begin(), Art::CRATES.end());
    service.SetLook(look);
}

} // namespace KeptManagers
