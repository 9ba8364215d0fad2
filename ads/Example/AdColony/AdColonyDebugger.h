#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::AdColony
{

// Writes AdColony's events to the log as error lines, and to its label.
class AdColonyDebugger : public engine::Cloneable<AdColonyDebugger, DebugLogger>
{
public:
    AdColonyDebugger() = default;
    AdColonyDebugger(const AdColonyDebugger&) = default;

    void OnRequestInterstitialFailedWithZone(const std::string& zoneId);
    void OnRequestRewardedFailedWithZone(const std::string& zoneId);
    void OnRewardedGranted(const std::string& zoneId, bool success, const std::string& rewardTypeName,
                           int rewardAmount);
};

} // namespace Spotwell::Example::AdColony
