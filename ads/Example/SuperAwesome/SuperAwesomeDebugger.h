/*
 * Declares the same eight callbacks for banner, interstitial and rewarded video, all taking just
 * the placement id as an int. The id is the link between lines about one placement, since the
 * class itself stores none.
 */
#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::SuperAwesome
{

// Writes SuperAwesome's events, with the placement, to the log and its label.
class SuperAwesomeDebugger : public engine::Cloneable<SuperAwesomeDebugger, DebugLogger>
{
public:
    // Written out because the copy constructor declared below removes the implicit one.
    SuperAwesomeDebugger() = default;
    SuperAwesomeDebugger(const SuperAwesomeDebugger&) = default;

    void OnBannerAdLoaded(int placementId);
    // None of the empty or failure callbacks brings a reason, so the log can say what happened but
    // not why.
    void OnBannerAdEmpty(int placementId);
    void OnBannerAdFailedToLoad(int placementId);
    void OnBannerAdShown(int placementId);
    void OnBannerAdFailedToShow(int placementId);
    void OnBannerAdClicked(int placementId);
    void OnBannerAdEnded(int placementId);
    void OnBannerAdClosed(int placementId);
    void OnInterstitialAdLoaded(int placementId);
    void OnInterstitialAdEmpty(int placementId);
    void OnInterstitialAdFailedToLoad(int placementId);
    void OnInterstitialAdShown(int placementId);
    void OnInterstitialAdFailedToShow(int placementId);
    void OnInterstitialAdClicked(int placementId);
    void OnInterstitialAdEnded(int placementId);
    void OnInterstitialAdClosed(int placementId);
    void OnRewardedVideoAdLoaded(int placementId);
    void OnRewardedVideoAdEmpty(int placementId);
    void OnRewardedVideoAdFailedToLoad(int placementId);
    void OnRewardedVideoAdShown(int placementId);
    void OnRewardedVideoAdFailedToShow(int placementId);
    void OnRewardedVideoAdClicked(int placementId);
    void OnRewardedVideoAdEnded(int placementId);
    void OnRewardedVideoAdClosed(int placementId);
};

} // namespace Spotwell::Example::SuperAwesome
