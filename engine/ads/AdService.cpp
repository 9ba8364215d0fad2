/*
 * Keeps a table of placements with the game time at which each becomes ready, and turns requests
 * for adverts and banners into scene objects and delayed callbacks. Waits go through Later, which
 * hands them to a clock component in the world scene, and news for listeners goes through Tell. A
 * full-screen advert reports back through AdvertReport and AdvertGone, and the latter starts its
 * placement's wait again. Banners take a separate path, where LoadBanner must have succeeded
 * before ShowBanner does anything.
 */
#include "engine/ads/AdService.h"

#include "engine/ads/AdServiceClock.h"
#include "engine/ads/AdvertView.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"

#include <algorithm>

namespace engine
{

namespace
{

// Later finds the clock by this name, so no other object in the world scene may carry it.
constexpr const char* CLOCK_OBJECT = "AdService";
constexpr const char* BANNER_OBJECT = "AdBanner";
// Above the screens, below a full-screen advert.
constexpr int BANNER_LAYER = 900;
constexpr float BANNER_WIDTH = 960;
constexpr float BANNER_HEIGHT = 150;

// Where the strip lies on the canvas, whatever its shape.
Place BannerPlace(BannerPosition position)
{
    const Vec2 size{BANNER_WIDTH, BANNER_HEIGHT};
    switch (position)
    {
    case BannerPosition::TopLeft:
        return Place::At(Anchor::TopLeft, size);
    case BannerPosition::TopCenter:
        return Place::At(Anchor::Top, size);
    case BannerPosition::TopRight:
        return Place::At(Anchor::TopRight, size);
    case BannerPosition::BottomLeft:
        return Place::At(Anchor::BottomLeft, size);
    case BannerPosition::BottomRight:
        return Place::At(Anchor::BottomRight, size);
    case BannerPosition::Center:
        return Place::At(Anchor::Centre, size);
    case BannerPosition::BottomCenter:
    default:
        return Place::At(Anchor::Bottom, size);
    }
}

// The banner strip: marked as a test advert, with the game's emblem and a line of text.
GameObject& BuildBannerStrip(Scene& scene, const AdService::Look& look, BannerPosition position)
{
    GameObject& root = scene.Create(BANNER_OBJECT);
    root.Add<UiLayer>(BANNER_LAYER, false);
    scene.KeepAcrossLoads(root);
    auto& face = root.Add<Image>();
    root.Add<Layout>(BannerPlace(position));
    face.SetTint({0.97f, 0.97f, 0.95f, 1});
    // From left to right the strip holds the badge from 12 to 242, the emblem from 256 to 386 and
    // the text from 406 to 944, which leaves 16 free at the right of the 960.
    auto& badge = scene.Create("AdBannerBadge", &root).Add<Image>();
    badge.SetRect({12, 12, 230, BANNER_HEIGHT - 24});
    badge.SetTint({0.99f, 0.78f, 0.18f, 1});
    badge.SetPointerTarget(false);
    auto& badgeText = scene.Create("AdBannerBadgeText", &badge.Object()).Add<Text>();
    badgeText.SetLocalisationKey(AdService::TEXT_BADGE);
    badgeText.SetRect({0, 0, 230, BANNER_HEIGHT - 24});
    badgeText.SetFontSize(34);
    badgeText.SetBold(true);
    auto& emblem =
        scene.Create("AdBannerEmblem", &root)
            .Add<Image>(look.emblem.empty() ? nullptr : Runtime::Current().Pictures().Find(look.emblem));
    emblem.SetRect({256, 10, BANNER_HEIGHT - 20, BANNER_HEIGHT - 20});
    emblem.SetPointerTarget(false);
    auto& text = scene.Create("AdBannerText", &root).Add<Text>();
    text.SetLocalisationKey(AdService::TEXT_BANNER);
    text.SetRect({256 + BANNER_HEIGHT, 0, BANNER_WIDTH - 256 - BANNER_HEIGHT - 16, BANNER_HEIGHT});
    text.SetFontSize(40);
    text.SetBold(true);
    return root;
}

} // namespace

AdService::AdService() = default;
AdService::~AdService() = default;

double AdService::Now() const
{
    return Runtime::Exists() ? Runtime::Current().GetTime().Now() : 0.0;
}

// An id added before Initialize is only stored, and one added afterwards starts its wait here.
// Adding a known id again replaces its kind but leaves a wait already scheduled as it is.
void AdService::AddPlacement(const std::string& placementId, AdPlacementKind kind)
{
    Placement& placement = placements[placementId];
    placement.kind = kind;
    if (initialized && !placement.scheduled)
        ScheduleReady(placementId, placement);
}

void AdService::Initialize(const std::string& id, bool test)
{
    ++initializeCount;
    // Both flags compare this call with the state left by the last one, so they are worked out
    // before the members are overwritten.
    const bool restart = initialized && id != gameId;
    const bool firstTime = !initialized;
    initialized = true;
    gameId = id;
    testMode = test;
    if (!firstTime && !restart)
        return;
    // Clearing the flags makes the loop below start each wait anew. Timers of the earlier id still
    // fire but find a later readyAt: with a 1 second wait and ids set at 0 and 0.4, readyAt is
    // 1.4, so the timer at 1.0 tells nobody and the one at 1.4 does.
    if (restart)
        for (auto& [name, placement] : placements)
            placement.scheduled = false;
    for (auto& [name, placement] : placements)
        if (!placement.scheduled)
            ScheduleReady(name, placement);
}

// Sets the time of readiness and, for the full-screen kinds, a timer to announce it. The timer
// asks IsReady again when it fires, because a restart or a change of mode during the wait may have
// made the news untrue. Banner placements get no OnAdReady.
void AdService::ScheduleReady(const std::string& placementId, Placement& placement)
{
    placement.scheduled = true;
    placement.readyAt = Now() + settings.readySeconds;
    if (placement.kind == AdPlacementKind::Banner)
        return;
    Later(settings.readySeconds,
          [this, placementId]
          {
              if (IsReady(placementId))
                  Tell([&](AdListener& listener) { listener.OnAdReady(placementId); });
          });
}

bool AdService::IsReady(const std::string& placementId) const
{
    if (!supported || !initialized || !testMode)
        return false;
    auto found = placements.find(placementId);
    if (found == placements.end() || !found->second.scheduled)
        return false;
    if (ShownPlacement() == placementId)
        return false;
    // The slack absorbs floating-point rounding, so a timer firing at the very moment of readyAt
    // does not find the placement a hair too early.
    return Now() >= found->second.readyAt - 1e-9;
}

void AdService::Show(const std::string& placementId)
{
    ++showCount;
    auto found = placements.find(placementId);
    if (found == placements.end())
        return Refuse(placementId, "Placement \"" + placementId + "\" is unknown to the ad service");
    if (found->second.kind == AdPlacementKind::Banner)
        return Refuse(placementId, "Placement \"" + placementId + "\" shows banners only");
    if (advert)
        return Refuse(placementId, "Another advert is on show");
    if (!IsReady(placementId))
        return Refuse(placementId, "Placement \"" + placementId + "\" is not ready");
    advert = &AdvertView::Build(Runtime::Current().World(), *this, placementId, found->second.kind).Object();
    Later(0, [this, placementId] { Tell([&](AdListener& listener) { listener.OnAdStart(placementId); }); });
}

// The strings are captured by value because the action runs after this call has returned. The
// error goes out first and Failed follows in the same action, so a game that waits for OnAdFinish
// hears of a refused Show too.
void AdService::Refuse(const std::string& placementId, const std::string& message)
{
    Later(0,
          [this, placementId, message]
          {
              Tell([&](AdListener& listener) { listener.OnAdError(message); });
              Tell([&](AdListener& listener) { listener.OnAdFinish(placementId, AdShowResult::Failed); });
          });
}

AdvertView* AdService::ShownAdvert() const
{
    GameObject* object = advert.Get();
    return object ? object->Get<AdvertView>() : nullptr;
}

std::string AdService::ShownPlacement() const
{
    const AdvertView* view = ShownAdvert();
    return view ? view->Placement() : std::string();
}

void AdService::AdvertReport(const std::string& placementId, AdShowResult result)
{
    Tell([&](AdListener& listener) { listener.OnAdFinish(placementId, result); });
}

void AdService::AdvertGone(const std::string& placementId)
{
    advert = nullptr;
    auto found = placements.find(placementId);
    if (found != placements.end())
        ScheduleReady(placementId, found->second);
}

void AdService::AddListener(AdListener& listener)
{
    for (const ListenerEntry& entry : listeners)
        if (entry.listener == &listener)
            return;
    ListenerEntry entry;
    entry.listener = &listener;
    // A component with an object is held through a Ref, which lets Tell notice when it has gone. A
    // component without an object counts as a plain listener and has to be removed by hand.
    if (auto* component = dynamic_cast<Component*>(&listener); component && component->HasObject())
    {
        entry.isComponent = true;
        entry.owner = Ref<Component>(component);
    }
    listeners.push_back(entry);
}

void AdService::RemoveListener(AdListener& listener)
{
    std::erase_if(listeners, [&](const ListenerEntry& entry) { return entry.listener == &listener; });
}

template <class Call> void AdService::Tell(Call call)
{
    // Components whose objects have gone hear no more; a listener may add or remove listeners.
    std::erase_if(listeners, [](const ListenerEntry& entry) { return entry.isComponent && !entry.owner; });
    // The loop walks a copy, because a callback that changes the vector would invalidate its
    // iterators. A listener added during the round first hears the next message.
    const auto current = listeners;
    for (const ListenerEntry& entry : current)
    {
        if (entry.isComponent && !entry.owner)
            continue;
        // A listener removed earlier in this round is still in the copy, so it is looked up in the
        // live list before its pointer is used.
        if (std::none_of(listeners.begin(), listeners.end(),
                         [&](const ListenerEntry& still) { return still.listener == entry.listener; }))
            continue;
        call(*entry.listener);
    }
}

// Without a Runtime the action is dropped and never runs. The actions passed in hold this
// service's address, so the service must outlive their waits.
void AdService::Later(double seconds, std::function<void()> action)
{
    if (!Runtime::Exists())
        return;
    Scene& world = Runtime::Current().World();
    GameObject* object = world.Find(CLOCK_OBJECT);
    AdServiceClock* clock = object ? object->Get<AdServiceClock>() : nullptr;
    if (!clock)
    {
        GameObject& made = world.Create(CLOCK_OBJECT);
        clock = &made.Add<AdServiceClock>();
        world.KeepAcrossLoads(made);
    }
    clock->After(seconds, std::move(action));
}

std::string AdService::BannerProblem(const std::string& placementId) const
{
    if (!supported)
        return "The ad service is not supported here";
    if (!initialized)
        return "The ad service is not initialised";
    if (!testMode)
        return "No banner to show outside test mode";
    auto found = placements.find(placementId);
    if (found == placements.end())
        return "Placement \"" + placementId + "\" is unknown to the ad service";
    if (found->second.kind != AdPlacementKind::Banner)
        return "Placement \"" + placementId + "\" shows no banners";
    return {};
}

void AdService::LoadBanner(const std::string& placementId, std::function<void()> loaded,
                           std::function<void(const std::string&)> failed)
{
    ++bannerLoadCount;
    // The generation is noted now and compared when the wait ends. If a load starts at generation
    // 0 and HideBanner(true) comes before its wait is over, the count is 1 by then: loaded still
    // runs, but this load no longer sets bannerLoaded.
    const int generation = bannerGeneration;
    // Judged as things stand when asked, answered when the load would be done.
    const std::string problem = BannerProblem(placementId);
    Later(settings.bannerLoadSeconds,
          [this, placementId, generation, problem, loaded = std::move(loaded), failed = std::move(failed)]
          {
              if (!problem.empty())
              {
                  if (failed)
                      failed(problem);
                  return;
              }
              if (generation == bannerGeneration)
              {
                  bannerLoaded = true;
                  bannerPlacement = placementId;
              }
              if (loaded)
                  loaded();
          });
}

bool AdService::IsBannerShown() const
{
    return static_cast<bool>(bannerStrip);
}

void AdService::ShowBanner(const std::string& placementId, std::function<void()> shown,
                           std::function<void()> hidden)
{
    if (!bannerLoaded || placementId != bannerPlacement || !Runtime::Exists())
        return;
    // One strip at a time: showing again moves it to the position set last.
    if (GameObject* old = bannerStrip.Get())
        old->OwnerScene().Destroy(*old);
    bannerStrip = &BuildBannerStrip(Runtime::Current().World(), look, bannerPosition);
    // Stored before shown runs, so that shown may itself hide the banner and have hidden called.
    bannerHidden = std::move(hidden);
    if (shown)
        shown();
}

void AdService::HideBanner(bool destroy)
{
    // The discard comes before the test for a strip, so it also covers a loaded banner that was
    // never shown and a load still waiting.
    if (destroy)
    {
        bannerLoaded = false;
        bannerPlacement.clear();
        ++bannerGeneration;
    }
    GameObject* strip = bannerStrip.Get();
    if (!strip)
        return;
    strip->OwnerScene().Destroy(*strip);
    bannerStrip = nullptr;
    // The callback is moved out and the strip forgotten before it runs, so a hidden function that
    // calls ShowBanner again does not have its new state wiped. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified value.
    auto hidden = std::move(bannerHidden);
    bannerHidden = nullptr;
    if (hidden)
        hidden();
}

} // namespace engine
