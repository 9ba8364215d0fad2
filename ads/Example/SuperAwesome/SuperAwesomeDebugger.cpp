/*
 * Logs the callbacks of three advert formats, each with the integer placement id it arrived with.
 * Every handler works the same way: it converts the id to text, puts it in place of "{0}" with
 * Fill, and passes the line to Write, which logs at info level, stores the text and updates the
 * label. The formats share the same eight events, so a log line is identified by its format, event
 * wording and id. No handler checks the id or what came before it.
 */
#include "ads/Example/SuperAwesome/SuperAwesomeDebugger.h"

namespace Spotwell::Example::SuperAwesome
{

// Loaded is worded as "ready" in the log: id 1234 gives "Super Awesome - Banner ready: 1234".
void SuperAwesomeDebugger::OnBannerAdLoaded(int placementId)
{
    Write(Fill("Super Awesome - Banner ready: {0}", {std::to_string(placementId)}));
}

// Empty has its own line, apart from a failed load, so the two outcomes can be told apart in the
// log.
void SuperAwesomeDebugger::OnBannerAdEmpty(int placementId)
{
    Write(Fill("Super Awesome - Banner empty: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnBannerAdFailedToLoad(int placementId)
{
    Write(Fill("Super Awesome - Banner failed to load: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnBannerAdShown(int placementId)
{
    Write(Fill("Super Awesome - Banner shown: {0}", {std::to_string(placementId)}));
}

// A failure goes through Write like the rest, so filtering the log on errors won't show it.
void SuperAwesomeDebugger::OnBannerAdFailedToShow(int placementId)
{
    Write(Fill("Super Awesome - Banner failed to show: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnBannerAdClicked(int placementId)
{
    Write(Fill("Super Awesome - Banner clicked: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnBannerAdEnded(int placementId)
{
    Write(Fill("Super Awesome - Banner ended: {0}", {std::to_string(placementId)}));
}

// Closed and ended are logged independently; if both arrive, the later one is what LastText()
// returns.
void SuperAwesomeDebugger::OnBannerAdClosed(int placementId)
{
    Write(Fill("Super Awesome - Banner closed: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdLoaded(int placementId)
{
    Write(Fill("Super Awesome - Interstitial ready: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdEmpty(int placementId)
{
    Write(Fill("Super Awesome - Interstitial empty: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdFailedToLoad(int placementId)
{
    Write(Fill("Super Awesome - Interstitial failed to load: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdShown(int placementId)
{
    Write(Fill("Super Awesome - Interstitial shown: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdFailedToShow(int placementId)
{
    Write(Fill("Super Awesome - Interstitial failed to show: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdClicked(int placementId)
{
    Write(Fill("Super Awesome - Interstitial clicked: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdEnded(int placementId)
{
    Write(Fill("Super Awesome - Interstitial ended: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnInterstitialAdClosed(int placementId)
{
    Write(Fill("Super Awesome - Interstitial closed: {0}", {std::to_string(placementId)}));
}

// The text writes the format as one word, "RewardedVideo", so a search for "Rewarded Video" finds
// nothing from these handlers.
void SuperAwesomeDebugger::OnRewardedVideoAdLoaded(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo ready: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnRewardedVideoAdEmpty(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo empty: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnRewardedVideoAdFailedToLoad(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo failed to load: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnRewardedVideoAdShown(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo shown: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnRewardedVideoAdFailedToShow(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo failed to show: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnRewardedVideoAdClicked(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo clicked: {0}", {std::to_string(placementId)}));
}

// Records that the advert ended and nothing about a reward, since the id is all the callback
// passes.
void SuperAwesomeDebugger::OnRewardedVideoAdEnded(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo ended: {0}", {std::to_string(placementId)}));
}

void SuperAwesomeDebugger::OnRewardedVideoAdClosed(int placementId)
{
    Write(Fill("Super Awesome - RewardedVideo closed: {0}", {std::to_string(placementId)}));
}

} // namespace Spotwell::Example::SuperAwesome
