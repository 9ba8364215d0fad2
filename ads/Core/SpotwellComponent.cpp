/*
 * Routes display, hide and readiness calls to the format stored for an ad kind. Each public method
 * fixes one kind and goes through DisplayKind, HideKind or IsKindReady, which share FormatFor as
 * their lookup. Display is forwarded without a readiness test, so a caller that cares must ask
 * first.
 */
#include "ads/Core/SpotwellComponent.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core
{

using Util::AdType;

Format::SpotwellFormat* SpotwellComponent::FormatFor(AdType type) const
{
    // Uses find because operator[] would insert an entry and cannot be called on a const map. An
    // absent kind and an empty reference both come out as null, so callers need a single test.
    auto found = adFormats.find(type);
    return found == adFormats.end() ? nullptr : found->second.Get();
}

void SpotwellComponent::DisplayKind(AdType type)
{
    if (Format::SpotwellFormat* format = FormatFor(type))
        format->Display();
}

void SpotwellComponent::HideKind(AdType type)
{
    if (Format::SpotwellFormat* format = FormatFor(type))
        format->Hide();
}

bool SpotwellComponent::IsKindReady(AdType type)
{
    Format::SpotwellFormat* format = FormatFor(type);
    return format && format->IsReady();
}

void SpotwellComponent::DisplayBanner()
{
    DisplayKind(AdType::BANNER);
}
void SpotwellComponent::DisplayInterstitial()
{
    DisplayKind(AdType::INTERSTITIAL);
}
void SpotwellComponent::DisplayRewardedVideo()
{
    DisplayKind(AdType::REWARDED_VIDEO);
}
// CUSTOM is not in SERVED_KINDS, so a loop over that list passes it by, while the lookup here
// still finds it.
void SpotwellComponent::DisplayCustom()
{
    DisplayKind(AdType::CUSTOM);
}

void SpotwellComponent::HideBanner()
{
    HideKind(AdType::BANNER);
}
void SpotwellComponent::HideInterstitial()
{
    HideKind(AdType::INTERSTITIAL);
}
void SpotwellComponent::HideRewardedVideo()
{
    HideKind(AdType::REWARDED_VIDEO);
}
void SpotwellComponent::HideCustom()
{
    HideKind(AdType::CUSTOM);
}

bool SpotwellComponent::IsBannerReady()
{
    return IsKindReady(AdType::BANNER);
}
bool SpotwellComponent::IsInterstitialReady()
{
    return IsKindReady(AdType::INTERSTITIAL);
}
bool SpotwellComponent::IsRewardedVideoReady()
{
    return IsKindReady(AdType::REWARDED_VIDEO);
}
bool SpotwellComponent::IsCustomReady()
{
    return IsKindReady(AdType::CUSTOM);
}

} // namespace Spotwell::Core
