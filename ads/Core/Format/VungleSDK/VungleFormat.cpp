/*
 * Resolves the placement id and turns the network's callbacks into events, filtering one of them
 * by that id.
 */
#include "ads/Core/Format/VungleSDK/VungleFormat.h"

namespace Spotwell::Core::Format::VungleSDK
{

void VungleFormat::Initialize(const std::string&, bool)
{
    m_PlacementId = Util::PlatformIdDictionary::ResolveCurrent(m_PlacementIds);
}

void VungleFormat::OnAdStarted(const std::string& placementID)
{
    m_OnAdStartedEvent.Invoke(placementID);
}

void VungleFormat::OnAdPlayable(const std::string& placementID, bool adPlayable)
{
    // An exact comparison with the id from the latest Initialize; case and blanks count.
    if (placementID == m_PlacementId)
        m_AdPlayableEvent.Invoke(placementID, adPlayable);
}

void VungleFormat::OnInitialize()
{
    m_OnInitializeEvent.Invoke();
}

} // namespace Spotwell::Core::Format::VungleSDK
