/*
 * Turns AdColony callbacks into one line each, all sent through WriteError, so even a successful
 * reward is logged at error level.
 */
#include "ads/Example/AdColony/AdColonyDebugger.h"

namespace Spotwell::Example::AdColony
{

void AdColonyDebugger::OnRequestInterstitialFailedWithZone(const std::string& zoneId)
{
    WriteError("AdColony - Interstitial ad request failed for zone " + zoneId);
}

void AdColonyDebugger::OnRequestRewardedFailedWithZone(const std::string& zoneId)
{
    WriteError("AdColony - Rewarded ad request failed for zone " + zoneId);
}

void AdColonyDebugger::OnRewardedGranted(const std::string& zoneId, bool success,
                                         const std::string& rewardTypeName, int rewardAmount)
{
    // Amount 5 of "coins" in zone "z1" with success true ends in "zone z1, success True,
    // rewardTypeName coins, rewardAmount 5".
    WriteError(
        Fill("AdColony - Rewarded ad granted for zone {0}, success {1}, rewardTypeName {2}, rewardAmount {3}",
             {zoneId, Bool(success), rewardTypeName, std::to_string(rewardAmount)}));
}

} // namespace Spotwell::Example::AdColony
