#pragma once

#include "engine/ads/AdListener.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine
{

class AdvertView;

// Where the banner strip sits on the canvas; the values are the service's own (0 to 6).
enum class BannerPosition
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
    Center = 6
};

// What a placement shows.
enum class AdPlacementKind
{
    Interstitial,
    Rewarded,
    Banner
};

// The engine's ad service. No ad network is reachable and nothing leaves the machine: in test
// mode the service serves test adverts of its own, drawn with engine widgets over everything the
// screens draw, on layers that survive screen loads.
//
// Placements are known by id (AddPlacement, as an ad network's dashboard would list them). After
// Initialize in test mode every known placement becomes ready `readySeconds` of game time later,
// and again that long after its advert has gone. Outside test mode nothing is ever ready.
//
// Show puts up a full-screen advert that takes all pointer input and the back key while it is
// shown: an interstitial card with a close button that appears after `closeSeconds`, or a
// rewarded video that counts `rewardSeconds` down, offers a skip after `skipSeconds` and reports
// Finished when the count ends (Skipped when skipped). Showing a placement that is not ready
// reports an error and Failed. Texts come from the localisation by the keys below (with the
// token "advert_seconds"), pictures from the picture library by the names in Look.
//
// Every callback runs on the main thread inside the frame loop, never inside the call that
// caused it, except the shown callback of ShowBanner.
class AdService
{
public:
    struct Settings
    {
        double readySeconds = 1.0;
        double closeSeconds = 3.0;
        double rewardSeconds = 10.0;
        double skipSeconds = 3.0;
        double bannerLoadSeconds = 0.5;
    };
    // Picture names for the adverts; a name the library lacks is drawn as a plain colour.
    struct Look
    {
        std::string card;
        std::string button;
        std::string roundButton;
        std::string closeIcon;
        std::string emblem;
        // A row of small pictures under the emblem.
        std::vector<std::string> showcase;
    };

    // Texts of the adverts, by localisation key.
    static constexpr const char* TEXT_BADGE = "advert_test_badge";
    static constexpr const char* TEXT_HEADLINE = "advert_headline";
    static constexpr const char* TEXT_BODY = "advert_body";
    static constexpr const char* TEXT_CLOSE_IN = "advert_close_in";
    static constexpr const char* TEXT_REWARD_IN = "advert_reward_in";
    static constexpr const char* TEXT_REWARD_EARNED = "advert_reward_earned";
    static constexpr const char* TEXT_SKIP = "advert_skip";
    static constexpr const char* TEXT_BANNER = "advert_banner";
    static constexpr const char* SECONDS_TOKEN = "advert_seconds";

    AdService();
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // --- What the game calls ---
    bool IsSupported() const { return supported; }
    // Starts the service for the game id, in test mode when asked. Calling it again changes nothing
    // but the mode, unless the game id differs: then every placement starts over.
    void Initialize(const std::string& gameId, bool testMode);
    bool IsReady(const std::string& placementId) const;
    // Starts showing the placement's advert and returns at once; the outcome reaches the listeners.
    void Show(const std::string& placementId);
    // Listeners are held as a set: adding one again changes nothing.
    void AddListener(AdListener& listener);
    void RemoveListener(AdListener& listener);

    void SetBannerPosition(BannerPosition position) { bannerPosition = position; }
    // Loads a banner for the placement; `loaded` or `failed` (with a message) follows.
    void LoadBanner(const std::string& placementId, std::function<void()> loaded,
                    std::function<void(const std::string&)> failed);
    // Shows the loaded banner at the position set last: `shown` now, `hidden` when it is hidden.
    // Without a loaded banner nothing happens.
    void ShowBanner(const std::string& placementId, std::function<void()> shown,
                    std::function<void()> hidden);
    // Hides the banner; with `destroy` the loaded banner is discarded too.
    void HideBanner(bool destroy);
    bool IsBannerLoaded() const { return bannerLoaded; }

    // --- Set-up by the app, and what tests and the driver read ---
    void AddPlacement(const std::string& placementId, AdPlacementKind kind);
    void SetSupported(bool value) { supported = value; }
    const Settings& GetSettings() const { return settings; }
    void SetSettings(const Settings& value) { settings = value; }
    const Look& GetLook() const { return look; }
    void SetLook(Look value) { look = std::move(value); }

    bool IsInitialized() const { return initialized; }
    const std::string& GameId() const { return gameId; }
    bool TestMode() const { return testMode; }
    int InitializeCount() const { return initializeCount; }
    int BannerLoadCount() const { return bannerLoadCount; }
    int ShowCount() const { return showCount; }
    std::size_t ListenerCount() const { return listeners.size(); }
    bool IsBannerShown() const;
    BannerPosition GetBannerPosition() const { return bannerPosition; }

    // The full-screen advert on show, if any, and its placement.
    AdvertView* ShownAdvert() const;
    std::string ShownPlacement() const;

    // --- Called by the advert on show ---
    // Tells the listeners how the placement's advert ended.
    void AdvertReport(const std::string& placementId, AdShowResult result);
    // The advert has gone; its placement loads again.
    void AdvertGone(const std::string& placementId);

private:
    struct Placement
    {
        AdPlacementKind kind = AdPlacementKind::Interstitial;
        double readyAt = 0;
        bool scheduled = false;
    };
    struct ListenerEntry
    {
        AdListener* listener = nullptr;
        bool isComponent = false;
        Ref<Component> owner;
    };

    double Now() const;
    void ScheduleReady(const std::string& placementId, Placement& placement);
    // Runs the action after `seconds` of game time, from the frame loop.
    void Later(double seconds, std::function<void()> action);
    template <class Call> void Tell(Call call);
    void Refuse(const std::string& placementId, const std::string& message);
    std::string BannerProblem(const std::string& placementId) const;

    Settings settings;
    Look look;
    bool supported = true;
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    int initializeCount = 0;
    int bannerLoadCount = 0;
    int showCount = 0;
    std::map<std::string, Placement> placements;
    std::vector<ListenerEntry> listeners;
    // The advert on show: its object, whose AdvertView says the rest.
    ObjectRef advert;

    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    bool bannerLoaded = false;
    std::string bannerPlacement;
    ObjectRef bannerStrip;
    std::function<void()> bannerHidden;
    // Load requests made before the latest discard are answered, but load nothing.
    int bannerGeneration = 0;
};

} // namespace engine
