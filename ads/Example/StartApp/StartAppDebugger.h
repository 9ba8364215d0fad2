/*
 * Declares a logger for banner, interstitial and rewarded callbacks, where the loading failures
 * alone carry an argument.
 */
#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::StartApp
{

// Writes StartApp's events to the log and its label.
class StartAppDebugger : public engine::Cloneable<StartAppDebugger, DebugLogger>
{
public:
    StartAppDebugger() = default;
    // Declaring this also suppresses the implicit move constructor, so moving a logger copies it.
    StartAppDebugger(const StartAppDebugger&) = default;

    // Banners have no loaded or closed handler, unlike the two formats below.
    void OnBannerAdLoadingFailed(const std::string& message);
    void OnBannerAdShown();
    void OnBannerAdClicked();
    void OnInterstitialAdLoaded();
    void OnInterstitialAdLoadingFailed(const std::string& message);
    void OnInterstitialAdShown();
    void OnInterstitialAdClicked();
    void OnInterstitialAdClosed();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadingFailed(const std::string& message);
    void OnRewardedAdShown();
    void OnRewardedAdClicked();
    void OnRewardedAdClosed();
    void OnRewardedAdVideoCompleted();
};

} // namespace Spotwell::Example::StartApp
