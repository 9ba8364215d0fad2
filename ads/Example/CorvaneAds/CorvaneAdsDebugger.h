#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::CorvaneAds
{

// Writes the live network's events to the log and its label; each handler is bound in the scene
// to the Corvane format event of the same name.
class CorvaneAdsDebugger : public engine::Cloneable<CorvaneAdsDebugger, DebugLogger>
{
public:
    CorvaneAdsDebugger() = default;
    CorvaneAdsDebugger(const CorvaneAdsDebugger&) = default;

    void OnCorvaneAdsReady(const std::string& placementId);
    void OnCorvaneAdsDidStart(const std::string& placementId);
    void OnCorvaneAdsDidError(const std::string& message);
    void OnCorvaneAdsResultFinished(const std::string& placementId);
    void OnCorvaneAdsResultSkipped(const std::string& placementId);
    void OnCorvaneAdsResultFailed(const std::string& placementId);
    void OnLoadBanner();
    void OnErrorBanner(const std::string& message);
    void OnShowBanner();
    void OnHideBanner();
};

} // namespace Spotwell::Example::CorvaneAds
