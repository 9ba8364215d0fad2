#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/ads/AdService.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

#include <string>

namespace Spotwell::Core::Format::Corvane
{

// The banner through the engine's ad service. Initialising loads a banner and, with
// m_ShowOnInitialization, waits for it and shows it. Display shows a ready banner, or loads again
// and waits: the waiting routine asks for readiness every 0.5 s of game time, with no limit, and
// ends only by showing the banner or with the format's object. Hide keeps the loaded banner;
// Destroy discards it when m_DestroyOnHidden is set. The service's answers raise the events.
class Banner : public engine::Cloneable<Banner, SpotwellFormat>
{
public:
    static constexpr float POLL_SECONDS = 0.5f;

    Banner() = default;
    Banner(const Banner&) = default;

    void Initialize(const std::string& appId, bool testMode) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;

    // Scene values and bindings.
    void SetPlacementId(std::string id) { m_PlacementId = std::move(id); }
    const std::string& PlacementId() const { return m_PlacementId; }
    void SetShowOnInitialization(bool value) { m_ShowOnInitialization = value; }
    void SetDestroyOnHidden(bool value) { m_DestroyOnHidden = value; }
    void SetBannerPosition(engine::BannerPosition value) { m_BannerPosition = value; }
    engine::Event<>& OnLoadBanner() { return m_OnLoadBanner; }
    Util::StringEvent& OnErrorBanner() { return m_OnErrorBanner; }
    engine::Event<>& OnShowBanner() { return m_OnShowBanner; }
    engine::Event<>& OnHideBanner() { return m_OnHideBanner; }

private:
    void LoadBanner();
    void DisplayBanner();
    engine::Routine DisplayDelayed();

    std::string m_PlacementId = "bannerPlacement";
    bool m_ShowOnInitialization = true;
    bool m_DestroyOnHidden = true;
    engine::BannerPosition m_BannerPosition = engine::BannerPosition::BottomCenter;
    engine::Event<> m_OnLoadBanner;
    Util::StringEvent m_OnErrorBanner;
    engine::Event<> m_OnShowBanner;
    engine::Event<> m_OnHideBanner;
};

} // namespace Spotwell::Core::Format::Corvane
