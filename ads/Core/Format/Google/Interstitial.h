#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::Google
{

// Google AdMob's interstitial. Inert, like the rest of its network: never ready, so Display starts a routine
// that polls every 0.5 s of game time for as long as the object lives.
class Interstitial : public engine::Cloneable<Interstitial, InertFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void Display() override;
    static constexpr const char* GOOGLE_ADMOB_TEST_AD_UNIT_ID = "ca-app-pub-3940256099942544/1033173712";
    void RequestInterstitial() { Destroy(); }

private:
    engine::Routine DisplayWhenReady();
    std::optional<Util::PlatformIdDictionary> m_AdUnitIds;
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdFailedToLoad;
    engine::Event<> m_OnAdOpening;
    engine::Event<> m_OnAdClosed;
    engine::Event<> m_OnAdLeavingApplication;
    std::string m_AdUnitId = GOOGLE_ADMOB_TEST_AD_UNIT_ID;
};

} // namespace Spotwell::Core::Format::Google
