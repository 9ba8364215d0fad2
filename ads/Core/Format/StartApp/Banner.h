#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's banner. Inert, like the rest of its network: nothing sets it ready.
class Banner : public engine::Cloneable<Banner, SpotwellFormat>
{
public:
    Banner() = default;
    Banner(const Banner&) = default;

    void Initialize(const std::string&, bool) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;
    void RequestBanner();

private:
    // The network's waiting routine: polls readiness every 0.5 s of game time; nothing starts it.
    engine::Routine WaitUntilReady();
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowOnInitialization = true;
    Util::StringEvent m_OnAdLoadingFailed;
    engine::Event<> m_OnAdShown;
    engine::Event<> m_OnAdClicked;
    bool m_IsReady = false;
};

} // namespace Spotwell::Core::Format::StartApp
