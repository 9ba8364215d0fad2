#pragma once

#include "engine/ads/AdService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine
{

class Scene;
class Text;

// A full-screen test advert on show: the component on the root of the advert's widgets, on a
// modal layer above every screen, kept across screen loads until it goes. It is clearly marked as
// a test advert. An interstitial offers its close button after the service's close time; a
// rewarded video counts down, offers a skip after the skip time and reports Finished when the
// count ends, then offers its close button. The back key closes or skips when the player could.
class AdvertView : public Cloneable<AdvertView>
{
public:
    // Widget names, for the driver and tests.
    static constexpr const char* ROOT = "Advert";
    static constexpr const char* CLOSE_BUTTON = "AdvertCloseButton";
    static constexpr const char* SKIP_BUTTON = "AdvertSkipButton";
    static constexpr const char* COUNTDOWN = "AdvertCountdown";
    // Drawn above every screen and above a banner.
    static constexpr int LAYER_ORDER = 1000;

    AdvertView() = default;
    AdvertView(const AdvertView& other) = default;

    // Builds the advert's widgets as a new kept root object and starts its count.
    static AdvertView& Build(Scene& scene, AdService& service, const std::string& placementId,
                             AdPlacementKind kind);

    const std::string& Placement() const { return placementId; }
    AdPlacementKind Kind() const { return kind; }
    bool CanClose() const;
    bool CanSkip() const;
    // What the close and skip buttons do; false (and nothing happens) when they are not offered.
    bool Close();
    bool Skip();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Lay(Scene& scene, const AdService::Look& look);
    Routine Count();
    void ShowSeconds(double remaining);
    void CountEnded();
    void Remove();

    std::string placementId;
    AdPlacementKind kind = AdPlacementKind::Interstitial;
    double closeSeconds = 0;
    double rewardSeconds = 0;
    double skipSeconds = 0;
    bool ended = false;
    bool gone = false;
    ObjectRef closeButton;
    ObjectRef skipButton;
    Ref<Text> countdown;
};

} // namespace engine
