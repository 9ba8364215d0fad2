/*
 * Declares a logger whose handlers take either nothing or one message, and whose output goes
 * through the DebugLogger base.
 */
#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::Google
{

// Writes Google AdMob's events to the log and its label.
class GoogleAdMobDebugger : public engine::Cloneable<GoogleAdMobDebugger, DebugLogger>
{
public:
    // Must be written out, because declaring the copy constructor suppresses the implicit default
    // constructor.
    GoogleAdMobDebugger() = default;
    GoogleAdMobDebugger(const GoogleAdMobDebugger&) = default;

    void OnBannerLoaded();
    // The message is only read during the call; the base class stores its own copy of the finished
    // line.
    void OnBannerFailedToLoad(const std::string& message);
    void OnBannerOpening();
    void OnBannerClosed();
    void OnBannerLeavingApplication();
    void OnInterstitialLoaded();
    void OnInterstitialFailedToLoad(const std::string& message);
    void OnInterstitialOpening();
    void OnInterstitialClosed();
    void OnInterstitialLeavingApplication();
    void OnRewardedLoaded();
    void OnRewardedFailedToLoad(const std::string& message);
    void OnRewardedOpening();
    void OnRewardedClosed();
    void OnRewardedFailedToShow(const std::string& message);
};

} // namespace Spotwell::Example::Google
