/*
 * Writes one info-level line for each StartApp callback by handing its text to the base class's
 * Write. Loading failures add the message they receive and are not raised to error level. Each
 * call replaces the text held by the base class, so a click followed by a close leaves the close
 * line as LastText().
 */
#include "ads/Example/StartApp/StartAppDebugger.h"

namespace Spotwell::Example::StartApp
{

void StartAppDebugger::OnBannerAdLoadingFailed(const std::string& message)
{
    Write("StartApp - Banner ad loading failed: " + message);
}

void StartAppDebugger::OnBannerAdShown()
{
    Write("StartApp - Banner ad shown");
}

void StartAppDebugger::OnBannerAdClicked()
{
    Write("StartApp - Banner ad clicked");
}

void StartAppDebugger::OnInterstitialAdLoaded()
{
    Write("StartApp - Interstitial ad loaded");
}

// The message "timeout" gives "StartApp - Interstitial ad loading failed: timeout".
void StartAppDebugger::OnInterstitialAdLoadingFailed(const std::string& message)
{
    Write("StartApp - Interstitial ad loading failed: " + message);
}

void StartAppDebugger::OnInterstitialAdShown()
{
    Write("StartApp - Interstitial ad shown");
}

void StartAppDebugger::OnInterstitialAdClicked()
{
    Write("StartApp - Interstitial ad clicked");
}

void StartAppDebugger::OnInterstitialAdClosed()
{
    Write("StartApp - Interstitial ad closed");
}

void StartAppDebugger::OnRewardedAdLoaded()
{
    Write("StartApp - Rewarded ad loaded");
}

void StartAppDebugger::OnRewardedAdLoadingFailed(const std::string& message)
{
    Write("StartApp - Rewarded ad loading failed: " + message);
}

void StartAppDebugger::OnRewardedAdShown()
{
    Write("StartApp - Rewarded ad shown");
}

void StartAppDebugger::OnRewardedAdClicked()
{
    Write("StartApp - Rewarded ad clicked");
}

void StartAppDebugger::OnRewardedAdClosed()
{
    Write("StartApp - Rewarded ad closed");
}

// Logs completion of the video separately from OnRewardedAdClosed; neither handler looks at
// whether the other has run.
void StartAppDebugger::OnRewardedAdVideoCompleted()
{
    Write("StartApp - Rewarded ad video completed");
}

} // namespace Spotwell::Example::StartApp
