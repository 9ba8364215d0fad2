#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/ads/AdListener.h"

#include <string>

namespace Spotwell::Core::Format::Corvane
{

// The rewarded video through the engine's ad service, and a listener of the service from its
// first initialisation on a supported service for the rest of the run (Hide and Destroy leave it
// one). Ready and start news count for its own placement only; errors and results of any
// placement raise its events. Nothing in the game grants a reward: only scene-bound listeners
// hear the results.
class RewardedVideo : public engine::Cloneable<RewardedVideo, SpotwellFormat>, public engine::AdListener
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;

    void Initialize(const std::string& appId, bool testMode) override;
    void Display() override;
    void Hide() override {}
    void Destroy() override {}
    bool IsReady() override;

    virtual void OnCorvaneAdsReady(const std::string& placementId);
    virtual void OnCorvaneAdsDidError(const std::string& message);
    virtual void OnCorvaneAdsDidStart(const std::string& placementId);
    virtual void OnCorvaneAdsDidFinish(const std::string& placementId, engine::AdShowResult result);

    void SetPlacementId(std::string id) { m_PlacementId = std::move(id); }
    const std::string& PlacementId() const { return m_PlacementId; }
    Util::StringEvent& OnReady() { return m_OnCorvaneAdsReady; }
    Util::StringEvent& OnDidStart() { return m_OnCorvaneAdsDidStart; }
    Util::StringEvent& OnDidError() { return m_OnCorvaneAdsDidError; }
    Util::StringEvent& OnResultFailed() { return m_OnCorvaneAdsResultFailed; }
    Util::StringEvent& OnResultSkipped() { return m_OnCorvaneAdsResultSkipped; }
    Util::StringEvent& OnResultFinished() { return m_OnCorvaneAdsResultFinished; }

private:
    // The service's callbacks, handed on to the four above.
    void OnAdReady(const std::string& placementId) override { OnCorvaneAdsReady(placementId); }
    void OnAdError(const std::string& message) override { OnCorvaneAdsDidError(message); }
    void OnAdStart(const std::string& placementId) override { OnCorvaneAdsDidStart(placementId); }
    void OnAdFinish(const std::string& placementId, engine::AdShowResult result) override
    {
        OnCorvaneAdsDidFinish(placementId, result);
    }

    std::string m_PlacementId = "rewardedVideo";
    Util::StringEvent m_OnCorvaneAdsReady;
    Util::StringEvent m_OnCorvaneAdsDidStart;
    Util::StringEvent m_OnCorvaneAdsDidError;
    Util::StringEvent m_OnCorvaneAdsResultFailed;
    Util::StringEvent m_OnCorvaneAdsResultSkipped;
    Util::StringEvent m_OnCorvaneAdsResultFinished;
};

} // namespace Spotwell::Core::Format::Corvane
