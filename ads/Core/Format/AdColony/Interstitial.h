#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::AdColony
{

// AdColony's interstitial. Inert, like the rest of its network: never ready; RequestInterstitial tears it
// down.
class Interstitial : public engine::Cloneable<Interstitial, InertFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void RequestInterstitial(const std::string&) { Destroy(); }
    Util::StringEvent& OnRequestInterstitialFailedWithZone() { return m_OnRequestInterstitialFailedWithZone; }

private:
    std::optional<Util::PlatformIdDictionary> m_ZoneIds;
    Util::StringEvent m_OnRequestInterstitialFailedWithZone;
    std::string m_Platform;
};

} // namespace Spotwell::Core::Format::AdColony
