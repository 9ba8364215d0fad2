/*
 * Logs Vungle's callbacks at info level: started events append the placement to a fixed text,
 * while playable events use Fill to combine the placement with a True or False.
 */
#include "ads/Example/Vungle/VungleDebugger.h"

namespace Spotwell::Example::Vungle
{

void VungleDebugger::OnSDKInitialized()
{
    Write("Vungle - SDK initialized");
}

void VungleDebugger::OnBannerAdStarted(const std::string& placementID)
{
    Write("Vungle - Banner ad started: " + placementID);
}

// Logged for both values of adPlayable, so a line here doesn't by itself mean an advert is ready:
// placement "b1" with false ends in "placement: b1, adPlayable: False".
void VungleDebugger::OnBannerAdPlayable(const std::string& placementID, bool adPlayable)
{
    Write(Fill("Vungle - Banner ad playable - placement: {0}, adPlayable: {1}",
               {placementID, Bool(adPlayable)}));
}

void VungleDebugger::OnInterstitialAdStarted(const std::string& placementID)
{
    Write("Vungle - Interstitial ad started: " + placementID);
}

void VungleDebugger::OnInterstitialAdPlayable(const std::string& placementID, bool adPlayable)
{
    Write(Fill("Vungle - Interstitial ad playable - placement: {0}, adPlayable: {1}",
               {placementID, Bool(adPlayable)}));
}

void VungleDebugger::OnRewardedAdStarted(const std::string& placementID)
{
    Write("Vungle - Rewarded ad started: " + placementID);
}

void VungleDebugger::OnRewardedAdPlayable(const std::string& placementID, bool adPlayable)
{
    Write(Fill("Vungle - Rewarded ad playable - placement: {0}, adPlayable: {1}",
               {placementID, Bool(adPlayable)}));
}

} // namespace Spotwell::Example::Vungle
