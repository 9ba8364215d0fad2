#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/IntEvent.h"
#include "ads/Core/Util/PlatformIdDictionary.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::SuperAwesome
{

// What SuperAwesome's three formats share. Inert: they show nothing and are never ready. Outside
// test mode Initialize reads the platform's placement from m_PlacementIds (completing the map as
// CorvaneAds does) and parses it as a number; in test mode the placement keeps its value.
class SuperAwesomeFormat : public InertFormat
{
public:
    explicit SuperAwesomeFormat(int placementId) : m_PlacementId(placementId) {}

    void Initialize(const std::string& appId, bool testMode) override;

    int PlacementId() const { return m_PlacementId; }
    void SetPlacementIds(std::optional<Util::PlatformIdDictionary> ids) { m_PlacementIds = std::move(ids); }
    const std::optional<Util::PlatformIdDictionary>& PlacementIds() const { return m_PlacementIds; }

    // A signed decimal 32-bit number, blanks around it allowed; anything else is placement 0.
    static int ParsePlacement(const std::string& text);

    Util::IntEvent m_OnAdLoaded;
    Util::IntEvent m_OnAdEmpty;
    Util::IntEvent m_OnAdFailedToLoad;
    Util::IntEvent m_OnAdShown;
    Util::IntEvent m_OnAdFailedToShow;
    Util::IntEvent m_OnAdClicked;
    Util::IntEvent m_OnAdEnded;
    Util::IntEvent m_OnAdClosed;

private:
    std::optional<Util::PlatformIdDictionary> m_PlacementIds;
    int m_PlacementId;
};

} // namespace Spotwell::Core::Format::SuperAwesome
