/*
 * Builds the objects that outlive the main menu: the game, audio and rate managers, the player's
 * collections, the ad manager and the focus ring. Each sits on a root object of its own together
 * with what keeps it across screens, so a later copy can remove itself as a whole. The ad manager
 * and the ring are wired from the inside out: their parts are made first and then handed over as
 * references. SetUpAdService stands apart from the scene and prepares the engine's ad service with
 * the same placement names.
 */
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"
#include "game/GameManager.h"
#include "layouts/GameLanguages.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "level/CollectionShelf.h"
#include "level/LevelCatalog.h"
#include "screens/collections/CollectionArrivals.h"
#include "screens/controller/FocusRingView.h"
#include "screens/kept/AudioManager.h"
#include "screens/kept/DontDestroy.h"
#include "screens/kept/FullscreenToggle.h"
#include "screens/kept/GameRateManager.h"

namespace KeptManagers
{

void Build(engine::Scene& scene)
{
    engine::GameObject& gameManagerObject = scene.Create("GameManager");
    auto& manager = gameManagerObject.Add<GameManager>();
    manager.levelCount = TileTool::Data::LEVEL_COUNT;
    manager.languages = GameLanguages::Names();
    gameManagerObject.Add<FullscreenToggle>();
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

    engine::GameObject& shelfObject = scene.Create("CollectionShelf");
    shelfObject.Add<TileTool::Data::CollectionShelf>();
    shelfObject.Add<CollectionArrivals>();
    shelfObject.Add<DontDestroy>();

    BuildAdManager(scene);
    BuildFocusRing(scene);
}

void BuildFocusRing(engine::Scene& scene)
{
    using SceneBuilding::Picture;
    engine::GameObject& root = scene.Create("FocusRing");
    root.Add<engine::UiLayer>(FOCUS_LAYER, false);
    auto& view = root.Add<FocusRingView>();
    root.Add<DontDestroy>();
    auto& ring = scene.Create("FocusRingImage", &root).Add<engine::Image>();
    // The ring is drawn over the screen's controls, so it must not take the touches meant for the
    // button beneath it.
    ring.SetPointerTarget(false);
    // The ring may stretch to the shape of the control it surrounds instead of keeping its
    // picture's proportions.
    ring.SetPreserveAspect(false);
    // Only the image starts hidden. The root stays active with its view, which holds the reference
    // needed to show the ring again.
    ring.Object().SetActive(false);
    view.ring = ring;
    view.roundRing = Picture(Art::FOCUS_RING_ROUND);
    view.wideRing = Picture(Art::FOCUS_RING_WIDE);
    view.squareRing = Picture(Art::FOCUS_RING_SQUARE);
    auto& key = SceneBuilding::AddDecoration(scene, "FocusDefaultMark", &root,
                                             {0, 0, FocusRingView::MARK_SIZE, FocusRingView::MARK_SIZE},
                                             Art::ICON_SWITCH_OFF);
    key.SetTint(ScreenStyle::ICON);
    key.Object().SetActive(false);
    view.markKey = key;
    // The glyph is a child of the key, so it is hidden and moved along with it. It starts empty
    // and sits 4 units above the key's own position.
    auto& glyph = SceneBuilding::AddText(scene, "FocusDefaultGlyph", &key.Object(),
                                         {0, -4, FocusRingView::MARK_SIZE, FocusRingView::MARK_SIZE}, "",
                                         ScreenStyle::CAPTION_SIZE);
    glyph.SetTextColor(ScreenStyle::ON_CARD);
    glyph.SetBold(true);
    view.markGlyph = glyph;
}

void BuildAdManager(engine::Scene& scene)
{
    using namespace Spotwell::Core;
    // The network and its formats sit on the manager's own object, so that a copy made by a later
    // visit of the main menu tears down its own network when it removes itself.
    engine::GameObject& object = scene.Create("SpotwellManager");
    auto& manager = object.Add<SpotwellManager>();
    // This manager is kept by its own setting, where the other objects here get a DontDestroy
    // component.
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
    // This closes the chain: the manager refers to the network, and the network to its two
    // formats. The default type set above is one of the kinds in that list.
    manager.component = network;
}

void SetUpAdService(engine::AdService& service)
{
    // These names have to match the ones BuildAdManager sets on its formats. Both use the same
    // constants, so a placement is renamed in one place.
    service.AddPlacement(INTERSTITIAL_PLACEMENT, engine::AdPlacementKind::Interstitial);
    service.AddPlacement(REWARDED_PLACEMENT, engine::AdPlacementKind::Rewarded);
    service.AddPlacement(BANNER_PLACEMENT, engine::AdPlacementKind::Banner);
    engine::AdService::Look look;
    look.card = Art::PANEL;
    look.button = Art::BUTTON;
    look.roundButton = Art::ROUND_BUTTON;
    look.closeIcon = Art::ICON_CLOSE;
    look.emblem = Art::LOGO;
    // The whole of Art::CRATES is copied, so a crate picture added there joins the showcase
    // without a change here.
    look.showcase.assign(Art::CRATES.begin(), Art::CRATES.end());
    service.SetLook(look);
}

} // namespace KeptManagers
