/*
 * Maps the callbacks of Google AdMob's banner, interstitial and rewarded formats to one log line
 * each, built from a fixed text with the error message appended where the callback has one. All of
 * them go through Write, so failures appear at info level like the rest. The handlers keep no
 * state of their own and need no particular order; the base class remembers just the latest line.
 */
#include "ads/Example/Google/GoogleAdMobDebugger.h"

namespace Spotwell::Example::Google
{

void GoogleAdMobDebugger::OnBannerLoaded()
{
    Write("Google AdMob - Banner loaded");
}

// With the message "No fill" the line reads "Google AdMob - Banner failed to load: No fill"; an
// empty message leaves the text ending after the colon and space.
void GoogleAdMobDebugger::OnBannerFailedToLoad(const std::string& message)
{
    Write("Google AdMob - Banner failed to load: " + message);
}

void GoogleAdMobDebugger::OnBannerOpening()
{
    Write("Google AdMob - Banner opening");
}

void GoogleAdMobDebugger::OnBannerClosed()
{
    Write("Google AdMob - Banner closed");
}

void GoogleAdMobDebugger::OnBannerLeavingApplication()
{
    Write("Google AdMob - Banner leaving application");
}

void GoogleAdMobDebugger::OnInterstitialLoaded()
{
    Write("Google AdMob - Interstitial loaded");
}

void GoogleAdMobDebugger::OnInterstitialFailedToLoad(const std::string& message)
{
    Write("Google AdMob - Interstitial failed to load: " + message);
}

void GoogleAdMobDebugger::OnInterstitialOpening()
{
    Write("Google AdMob - Interstitial opening");
}

void GoogleAdMobDebugger::OnInterstitialClosed()
{
    Write("Google AdMob - Interstitial closed");
}

void GoogleAdMobDebugger::OnInterstitialLeavingApplication()
{
    Write("Google AdMob - Interstitial leaving application");
}

void GoogleAdMobDebugger::OnRewardedLoaded()
{
    Write("Google AdMob - Rewarded loaded");
}

void GoogleAdMobDebugger::OnRewardedFailedToLoad(const std::string& message)
{
    Write("Google AdMob - Rewarded failed to load: " + message);
}

void GoogleAdMobDebugger::OnRewardedOpening()
{
    Write("Google AdMob - Rewarded opening");
}

void GoogleAdMobDebugger::OnRewardedClosed()
{
    Write("Google AdMob - Rewarded closed");
}

// Has its own wording, "failed to show", so a log search can tell it from OnRewardedFailedToLoad.
void GoogleAdMobDebugger::OnRewardedFailedToShow(const std::string& message)
{
    Write("Google AdMob - Rewarded failed to show: " + message);
}

} // namespace Spotwell::Example::Google
