/*
 * Loads and shows a banner through the engine's shared ad service. Loading and showing are
 * separate requests: a load is answered through callbacks, while the showing waits on IsReady,
 * polled by a routine, and not on the load callback. The format keeps no loaded or shown state, so
 * the service is asked each time.
 */
#include "ads/Core/Format/Corvane/Banner.h"

#include "engine/app/Runtime.h"

namespace Spotwell::Core::Format::Corvane
{

namespace
{
engine::AdService& Service()
{
    return engine::Runtime::Current().Ads();
}
} // namespace

void Banner::Initialize(const std::string& appId, bool testMode)
{
    if (!Service().IsSupported())
        return;
    Service().Initialize(appId, testMode);
    LoadBanner();
    if (m_ShowOnInitialization)
        StartRoutine(DisplayDelayed());
}

void Banner::LoadBanner()
{
    // Sent with every load, so a position set later reaches the service at the next LoadBanner.
    Service().SetBannerPosition(m_BannerPosition);
    // The answers may come after this format has gone; they then reach nobody.
    engine::Ref<Banner> self(*this);
    Service().LoadBanner(
        m_PlacementId,
        [self]
        {
            if (Banner* banner = self.Get())
                banner->m_OnLoadBanner.Invoke();
        },
        [self](const std::string& message)
        {
            if (Banner* banner = self.Get())
                banner->m_OnErrorBanner.Invoke(message);
        });
}

void Banner::Display()
{
    if (IsReady())
    {
        DisplayBanner();
        return;
    }
    LoadBanner();
    StartRoutine(DisplayDelayed());
}

engine::Routine Banner::DisplayDelayed()
{
    // The check comes before the wait, so a ready banner is shown at once; one ready after 1.2 s
    // is found by the check at about 1.5 s.
    while (!IsReady())
        co_await engine::WaitSeconds{POLL_SECONDS};
    DisplayBanner();
}

void Banner::DisplayBanner()
{
    engine::Ref<Banner> self(*this);
    Service().ShowBanner(
        m_PlacementId,
        [self]
        {
            if (Banner* banner = self.Get())
                banner->m_OnShowBanner.Invoke();
        },
        [self]
        {
            if (Banner* banner = self.Get())
                banner->m_OnHideBanner.Invoke();
        });
}

void Banner::Hide()
{
    Service().HideBanner(false);
}

void Banner::Destroy()
{
    Service().HideBanner(m_DestroyOnHidden);
}

bool Banner::IsReady()
{
    // A ready placement is not enough: the service must also hold a loaded banner.
    return Service().IsReady(m_PlacementId) && Service().IsBannerLoaded();
}

} // namespace Spotwell::Core::Format::Corvane
