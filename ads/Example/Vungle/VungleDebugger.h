/*
 * Declares a logger with a started and a playable handler per format, plus one for initialisation.
 */
#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::Vungle
{

// Writes Vungle's events to the log and its label.
class VungleDebugger : public engine::Cloneable<VungleDebugger, DebugLogger>
{
public:
    VungleDebugger() = default;
    // Its presence means no implicit move constructor exists, so a move falls back to copying.
    VungleDebugger(const VungleDebugger&) = default;

    void OnSDKInitialized();
    void OnBannerAdStarted(const std::string& placementID);
    // The bool carries the state; there is no separate handler for an advert that is not playable.
    void OnBannerAdPlayable(const std::string& placementID, bool adPlayable);
    void OnInterstitialAdStarted(const std::string& placementID);
    void OnInterstitialAdPlayable(const std::string& placementID, bool adPlayable);
    void OnRewardedAdStarted(const std::string& placementID);
    void OnRewardedAdPlayable(const std::string& placementID, bool adPlayable);
};

} // namespace Spotwell::Example::Vungle
