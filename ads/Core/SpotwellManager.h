#pragma once

#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/Util/AdType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Spotwell::Core
{

// The game's ad layer as the screens see it: one manager for the whole run, holding one network
// component. The level screen asks it to display an advert of its default kind; the call returns
// at once, and an advert that is not ready is silently dropped (nothing is queued or retried).
//
// When its object is created a manager that keeps itself (m_DontDestroyOnLoad) registers as
// Instance, or removes its own object when another manager is registered. When it starts it
// prepares and initialises its component and marks its object to survive screen loads. When its
// object goes it tears the component down. It logs nothing and reports no errors.
class SpotwellManager : public engine::Cloneable<SpotwellManager>
{
public:
    // The id stored for the platform the game runs on when the scene gave none.
    static constexpr const char* UNEXPECTED_PLATFORM = "unexpected_platform";

    SpotwellManager() = default;
    SpotwellManager(const SpotwellManager&) = default;

    static SpotwellManager* Instance() { return instance.Get(); }

    // The active network; may be empty. A component whose object has gone counts as empty.
    engine::Ref<SpotwellComponent> component;
    // The kind used by Display, Hide and IsReady.
    Util::AdType defaultType = Util::AdType::BANNER;
    bool testMode = true;

    void SetDontDestroyOnLoad(bool value) { m_DontDestroyOnLoad = value; }
    // The component's enabled flag, as a scene editor's check box sets it: a disabled manager
    // reports nothing ready, so it shows nothing.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    void Display();
    void DisplayBanner();
    void DisplayInterstitial();
    void DisplayRewardedVideo();
    void DisplayCustom();
    void Hide();
    void HideBanner();
    void HideInterstitial();
    void HideRewardedVideo();
    void HideCustom();
    // Prepares the component and, when it agrees, initialises it (every call, again).
    void InitializeComponent();
    void DestroyComponent();

    bool IsReady() const;
    bool IsBannerReady() const;
    bool IsInterstitalReady() const;
    bool IsRewardedVideoReady() const;
    bool IsCustomReady() const;

    // How many adverts were asked for in this run (shown or not), for tests.
    int DisplayRequests() const { return displayRequests; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    // Display steps shared by the four kinds: initialise when needed, then show only when ready.
    void DisplayKind(bool (SpotwellManager::*ready)() const, void (SpotwellComponent::*display)());
    void HideKind(void (SpotwellComponent::*hide)());
    bool KindReady(bool (SpotwellComponent::*ready)()) const;

    static engine::Ref<SpotwellManager> instance;
    bool m_DontDestroyOnLoad = false;
    bool enabled = true;
    int displayRequests = 0;
};

} // namespace Spotwell::Core
