/*
 * Formats each CorvaneAds callback as a fixed text plus the placement or message it carries, if
 * there is one, and passes it to the base class's Write. Errors and failures take the same
 * info-level path as successes, so only the wording tells them apart in the log.
 */
#include "ads/Example/CorvaneAds/CorvaneAdsDebugger.h"

namespace Spotwell::Example::CorvaneAds
{

void CorvaneAdsDebugger::OnCorvaneAdsReady(const std::string& placementId)
{
    Write("CorvaneAds Ready: " + placementId);
}
void CorvaneAdsDebugger::OnCorvaneAdsDidStart(const std::string& placementId)
{
    Write("CorvaneAds Did Start: " + placementId);
}
// The argument is the error message; no placement is passed, unlike the other handlers whose text
// starts with "CorvaneAds Did".
void CorvaneAdsDebugger::OnCorvaneAdsDidError(const std::string& message)
{
    Write("CorvaneAds Did Error: " + message);
}
void CorvaneAdsDebugger::OnCorvaneAdsResultFinished(const std::string& placementId)
{
    Write("CorvaneAds Did Finished: " + placementId);
}
void CorvaneAdsDebugger::OnCorvaneAdsResultSkipped(const std::string& placementId)
{
    Write("CorvaneAds Did Skipped: " + placementId);
}
void CorvaneAdsDebugger::OnCorvaneAdsResultFailed(const std::string& placementId)
{
    Write("CorvaneAds Did Failed: " + placementId);
}
void CorvaneAdsDebugger::OnLoadBanner()
{
    Write("CorvaneAds - Banner loaded");
}
void CorvaneAdsDebugger::OnErrorBanner(const std::string& message)
{
    Write("CorvaneAds - Banner error: " + message);
}
void CorvaneAdsDebugger::OnShowBanner()
{
    Write("CorvaneAds - Banner showed");
}
void CorvaneAdsDebugger::OnHideBanner()
{
    Write("CorvaneAds - Banner hidden");
}

} // namespace Spotwell::Example::CorvaneAds
