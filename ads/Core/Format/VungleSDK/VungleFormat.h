#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringBoolEvent.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::VungleSDK
{

// What Vungle's three formats share. Inert: never ready. Initialize reads the platform's
// placement from m_PlacementIds (completing the map as CorvaneAds does). The network's three
// callbacks raise the events: started for any placement, playable for this format's own only.
class VungleFormat : public InertFormat
{
public:
    void Initialize(const std::string& appId, bool testMode) override;

    void OnAdStarted(const std::string& placementID);
    void OnAdPlayable(const std::string& placementID, bool adPlayable);
    void OnInitialize();

    const std::string& PlacementId() const { return m_PlacementId; }
    void SetPlacementIds(std::optional<Util::PlatformIdDictionary> ids) { m_PlacementIds = std::move(ids); }
    engine::Event<>& OnInitializeEvent() { return m_OnInitializeEvent; }
    Util::StringEvent& OnAdStartedEvent() { return m_OnAdStartedEvent; }
    Util::StringBoolEvent& AdPlayableEvent() { return m_AdPlayableEvent; }

private:
    std::optional<Util::PlatformIdDictionary> m_PlacementIds;
    engine::Event<> m_OnInitializeEvent;
    Util::StringEvent m_OnAdStartedEvent;
    Util::StringBoolEvent m_AdPlayableEvent;
    std::string m_PlacementId;
};

} // namespace Spotwell::Core::Format::VungleSDK
