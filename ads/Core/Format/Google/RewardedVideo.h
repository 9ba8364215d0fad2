/*
 * Gives the rewarded format its own ad unit ids and events, while starting, showing, hiding,
 * tearing down and readiness all come unchanged from InertFormat.
 */
#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::Google
{

// Google AdMob's rewarded video. Inert, like the rest of its network: never ready.
class RewardedVideo : public engine::Cloneable<RewardedVideo, InertFormat>
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;

    static constexpr const char* GOOGLE_ADMOB_TEST_AD_UNIT_ID = "ca-app-pub-3940256099942544/5224354917";
    // Does nothing, unlike the requests of this network's banner and interstitial, which call
    // Destroy and so clear the ready flag.
    void RequestRewarded() {}

private:
    std::optional<Util::PlatformIdDictionary> m_AdUnitIds;
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdFailedToLoad;
    engine::Event<> m_OnAdOpening;
    Util::StringEvent m_OnAdFailedToShow;
    engine::Event<> m_OnAdClosed;
    std::string m_AdUnitId = GOOGLE_ADMOB_TEST_AD_UNIT_ID;
};

} // namespace Spotwell::Core::Format::Google
