#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::Google
{

// Google AdMob's banner. Inert, like the rest of its network: nothing sets it ready; RequestBanner tears it
// down.
class Banner : public engine::Cloneable<Banner, InertFormat>
{
public:
    Banner() = default;
    Banner(const Banner&) = default;

    // The network's public test ad unit.
    static constexpr const char* GOOGLE_ADMOB_TEST_AD_UNIT_ID = "ca-app-pub-3940256099942544/6300978111";
    void RequestBanner() { Destroy(); }

private:
    std::optional<Util::PlatformIdDictionary> m_AdUnitIds;
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowOnInitialization = true;
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdFailedToLoad;
    engine::Event<> m_OnAdOpening;
    engine::Event<> m_OnAdClosed;
    engine::Event<> m_OnAdLeavingApplication;
    std::string m_AdUnitId = GOOGLE_ADMOB_TEST_AD_UNIT_ID;
};

} // namespace Spotwell::Core::Format::Google
