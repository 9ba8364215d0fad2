/*
 * Takes one network component through its life and forwards display, hide and readiness calls to
 * it by ad kind. Display, Hide and IsReady pick the kind from defaultType; the per-kind methods
 * supply only member pointers to the shared DisplayKind, HideKind and KindReady. The component
 * reference is read afresh at each step, because the object behind it may go in between.
 */
#include "ads/Core/SpotwellManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Spotwell::Core
{

using Util::AdType;

engine::Ref<SpotwellManager> SpotwellManager::instance;

void SpotwellManager::OnCreate()
{
    // A manager without this flag neither registers nor gives way to another, so Instance() can be
    // null while such a manager is working.
    if (!m_DontDestroyOnLoad)
        return;
    // The reference also tests empty once the registered manager's object has gone, which lets a
    // later manager take the place.
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        Object().OwnerScene().Destroy(Object());
}

void SpotwellManager::OnStart()
{
    InitializeComponent();
    if (m_DontDestroyOnLoad)
        Object().OwnerScene().KeepAcrossLoads(Object());
}

void SpotwellManager::OnDestroyed()
{
    DestroyComponent();
}

void SpotwellManager::InitializeComponent()
{
    SpotwellComponent* network = component.Get();
    if (!network)
        return;
    if (!network->Prepare())
        return;
    network->Initialize(testMode);
}

void SpotwellManager::DestroyComponent()
{
    if (SpotwellComponent* network = component.Get())
        network->Destroy();
}

void SpotwellManager::Display()
{
    // Counted before any check, so dropped requests are included. Direct calls such as
    // DisplayBanner bypass the counter.
    ++displayRequests;
    switch (defaultType)
    {
    case AdType::BANNER:
        DisplayBanner();
        break;
    case AdType::INTERSTITIAL:
        DisplayInterstitial();
        break;
    case AdType::REWARDED_VIDEO:
        DisplayRewardedVideo();
        break;
    case AdType::CUSTOM:
        DisplayCustom();
        break;
    // A stored value such as 7 lands here: the request has been counted but nothing is shown.
    default:
        break;
    }
}

// For a banner, `ready` is the manager's IsBannerReady, so the enabled flag takes part, while
// `display` is called on the component itself.
void SpotwellManager::DisplayKind(bool (SpotwellManager::*ready)() const,
                                  void (SpotwellComponent::*display)())
{
    if (!component.Get())
        return;
    // Tried again on each display call for as long as the component reports itself uninitialised,
    // so a refused Prepare does not rule out a later attempt.
    if (!component->IsInitialized())
        InitializeComponent();
    // Asked after initialising, so a format that became ready in that step is shown by this same
    // call. A disabled manager stops only here, after it may have initialised the component.
    if (!(this->*ready)())
        return;
    // Initialising may not have kept the component alive; readiness said it is there.
    if (SpotwellComponent* network = component.Get())
        (network->*display)();
}

void SpotwellManager::DisplayBanner()
{
    DisplayKind(&SpotwellManager::IsBannerReady, &SpotwellComponent::DisplayBanner);
}
void SpotwellManager::DisplayInterstitial()
{
    DisplayKind(&SpotwellManager::IsInterstitalReady, &SpotwellComponent::DisplayInterstitial);
}
void SpotwellManager::DisplayRewardedVideo()
{
    DisplayKind(&SpotwellManager::IsRewardedVideoReady, &SpotwellComponent::DisplayRewardedVideo);
}
void SpotwellManager::DisplayCustom()
{
    DisplayKind(&SpotwellManager::IsCustomReady, &SpotwellComponent::DisplayCustom);
}

void SpotwellManager::HideKind(void (SpotwellComponent::*hide)())
{
    // Neither the enabled flag nor readiness is consulted, so a disabled manager can still hide an
    // advert.
    if (SpotwellComponent* network = component.Get())
        (network->*hide)();
}

void SpotwellManager::Hide()
{
    switch (defaultType)
    {
    case AdType::BANNER:
        HideBanner();
        break;
    case AdType::INTERSTITIAL:
        HideInterstitial();
        break;
    case AdType::REWARDED_VIDEO:
        HideRewardedVideo();
        break;
    case AdType::CUSTOM:
        HideCustom();
        break;
    default:
        break;
    }
}

void SpotwellManager::HideBanner()
{
    HideKind(&SpotwellComponent::HideBanner);
}
void SpotwellManager::HideInterstitial()
{
    HideKind(&SpotwellComponent::HideInterstitial);
}
void SpotwellManager::HideRewardedVideo()
{
    HideKind(&SpotwellComponent::HideRewardedVideo);
}
void SpotwellManager::HideCustom()
{
    HideKind(&SpotwellComponent::HideCustom);
}

bool SpotwellManager::KindReady(bool (SpotwellComponent::*ready)()) const
{
    // Tested in this shared step so that direct per-kind queries obey the flag as well as IsReady.
    if (!enabled)
        return false;
    SpotwellComponent* network = component.Get();
    return network && (network->*ready)();
}

bool SpotwellManager::IsBannerReady() const
{
    return KindReady(&SpotwellComponent::IsBannerReady);
}
bool SpotwellManager::IsInterstitalReady() const
{
    return KindReady(&SpotwellComponent::IsInterstitialReady);
}
bool SpotwellManager::IsRewardedVideoReady() const
{
    return KindReady(&SpotwellComponent::IsRewardedVideoReady);
}
bool SpotwellManager::IsCustomReady() const
{
    return KindReady(&SpotwellComponent::IsCustomReady);
}

bool SpotwellManager::IsReady() const
{
    if (!enabled)
        return false;
    switch (defaultType)
    {
    case AdType::BANNER:
        return IsBannerReady();
    case AdType::INTERSTITIAL:
        return IsInterstitalReady();
    case AdType::REWARDED_VIDEO:
        return IsRewardedVideoReady();
    case AdType::CUSTOM:
        return IsCustomReady();
    default:
        return false;
    }
}

} // namespace Spotwell::Core
