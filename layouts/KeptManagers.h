#pragma once

namespace engine
{
class Scene;
class AdService;
} // namespace engine

// The managers that live for the whole run, as the main menu lays them out: the game manager,
// the music manager, the rate manager, the player's collections (CollectionShelf), the ad manager
// and the focus ring over every screen. Each
// copy made by a later visit of the main menu removes itself.
namespace KeptManagers
{
// The ad service's placements, as its dashboard lists them, and the game ids per platform.
inline constexpr const char* INTERSTITIAL_PLACEMENT = "interstitial";
inline constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";
inline constexpr const char* BANNER_PLACEMENT = "bannerPlacement";
inline constexpr const char* GAME_ID_ANDROID = "crate-switch-android";
inline constexpr const char* GAME_ID_IOS = "crate-switch-ios";
inline constexpr const char* GAME_ID_DESKTOP = "crate-switch-desktop";

// The layer of the focus ring, over every screen and under the test adverts.
inline constexpr int FOCUS_LAYER = 900;

void Build(engine::Scene& scene);
// The ad manager ("SpotwellManager"): kept across screens, the engine's ad service as its network
// with the interstitial (its default kind) and the rewarded video.
void BuildAdManager(engine::Scene& scene);
// The focus ring ("FocusRing") and the mark of a dialog's default button ("FocusDefaultMark").
void BuildFocusRing(engine::Scene& scene);
// The game's placements on the engine's ad service and the art its test adverts are drawn with.
void SetUpAdService(engine::AdService& service);
} // namespace KeptManagers
