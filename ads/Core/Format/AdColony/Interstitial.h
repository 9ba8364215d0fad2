/*
 * Declares an interstitial whose readiness rests on one private flag, with a failure event that
 * callers reach through an accessor.
 */
#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::AdColony
{

// AdColony's interstitial. Inert, like the rest of its network: never ready; RequestInterstitial tears it
// down.
class Interstitial : public engine::Cloneable<Interstitial, SpotwellFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void Initialize(const std::string&, bool) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;
    // The zone id is ignored; the call only runs Destroy, which clears m_IsReady.
    void RequestInterstitial(const std::string& zoneId);
    Util::StringEvent& OnRequestInterstitialFailedWithZone() { return m_OnRequestInterstitialFailedWithZone; }

private:
    std::optional<Util::PlatformIdDictionary> m_ZoneIds;
    // No method of this class raises it.
    Util::StringEvent m_OnRequestInterstitialFailedWithZone;
    std::string m_Platform;
    // No method sets it true, so IsReady answers false before and after Destroy.
    bool m_IsReady = false;
};

} // namespace Spotwell::Core::Format::AdColony
