#pragma once

#include "ads/Core/Util/AdType.h"
#include "ads/Core/Util/SpotwellFormatDictionary.h"
#include "engine/core/Component.h"

#include <initializer_list>

namespace Spotwell::Core
{

// One ad network as the manager holds it: its per-platform ids, whether it can be initialised,
// and its formats by kind (adFormats, filled in the scene). Display, hide and readiness of a kind
// reach the kind's format when the map holds one; a kind without a format shows nothing and is
// never ready.
class SpotwellComponent : public engine::Component
{
public:
    Util::SpotwellFormatDictionary adFormats;

    // Makes the configuration usable; false means the component must not be initialised.
    virtual bool Prepare() = 0;
    virtual void Initialize(bool testMode) = 0;
    // Tears the formats down.
    virtual void Destroy() = 0;
    virtual bool IsInitialized() = 0;

    void DisplayBanner();
    void DisplayInterstitial();
    void DisplayRewardedVideo();
    void DisplayCustom();
    void HideBanner();
    void HideInterstitial();
    void HideRewardedVideo();
    void HideCustom();
    bool IsBannerReady();
    bool IsInterstitialReady();
    bool IsRewardedVideoReady();
    bool IsCustomReady();

    // The format the map holds for the kind, or nothing.
    Format::SpotwellFormat* FormatFor(Util::AdType type) const;

protected:
    // The kinds every concrete component initialises and tears down, in this order.
    static constexpr std::initializer_list<Util::AdType> SERVED_KINDS = {
        Util::AdType::BANNER, Util::AdType::INTERSTITIAL, Util::AdType::REWARDED_VIDEO};
    // Calls `visit` with the format of each kind in turn that the map holds one for.
    template <class Visit> void ForEachFormat(std::initializer_list<Util::AdType> kinds, Visit visit) const
    {
        for (Util::AdType kind : kinds)
            if (Format::SpotwellFormat* format = FormatFor(kind))
                visit(*format);
    }

private:
    void DisplayKind(Util::AdType type);
    void HideKind(Util::AdType type);
    bool IsKindReady(Util::AdType type);
};

} // namespace Spotwell::Core
