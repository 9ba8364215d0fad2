/*
 * Shows a rewarded video through the engine's ad service and turns the service's news into events.
 * Initialize registers the object as a listener; the private callbacks in the header then lead to
 * the handlers here.
 */
#include "ads/Core/Format/Corvane/RewardedVideo.h"

#include "engine/ads/AdService.h"
#include "engine/app/Runtime.h"

namespace Spotwell::Core::Format::Corvane
{

void RewardedVideo::Initialize(const std::string& appId, bool testMode)
{
    engine::AdService& service = engine::Runtime::Current().Ads();
    if (!service.IsSupported())
        return;
    // Registered before the service is initialised, so news raised during that call is heard too.
    service.AddListener(*this);
    service.Initialize(appId, testMode);
}

void RewardedVideo::Display()
{
    engine::Runtime::Current().Ads().Show(m_PlacementId);
}

bool RewardedVideo::IsReady()
{
    return engine::Runtime::Current().Ads().IsReady(m_PlacementId);
}

void RewardedVideo::OnCorvaneAdsReady(const std::string& placementId)
{
    // With the default id "rewardedVideo", news for "bannerPlacement" is dropped here.
    if (placementId == m_PlacementId)
        m_OnCorvaneAdsReady.Invoke(placementId);
}

void RewardedVideo::OnCorvaneAdsDidError(const std::string& message)
{
    // An error brings only a message, so there is no placement to compare.
    m_OnCorvaneAdsDidError.Invoke(message);
}

void RewardedVideo::OnCorvaneAdsDidStart(const std::string& placementId)
{
    if (placementId == m_PlacementId)
        m_OnCorvaneAdsDidStart.Invoke(placementId);
}

void RewardedVideo::OnCorvaneAdsDidFinish(const std::string& placementId, engine::AdShowResult result)
{
    switch (result)
    {
    // The placement id goes along unfiltered, so a bound listener can tell whose result it hears.
    case engine::AdShowResult::Failed:
        m_OnCorvaneAdsResultFailed.Invoke(placementId);
        break;
    case engine::AdShowResult::Skipped:
        m_OnCorvaneAdsResultSkipped.Invoke(placementId);
        break;
    case engine::AdShowResult::Finished:
        m_OnCorvaneAdsResultFinished.Invoke(placementId);
        break;
    default:
        break;
    }
}

} // namespace Spotwell::Core::Format::Corvane
