#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "engine/time/Routine.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::AdColony
{

// AdColony's banner. Inert, like the rest of its network: nothing ever sets it ready, and RequestBanner
// clears the ready flag.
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
    std::optional<Util::PlatformIdDictionary> m_ZoneIds;
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowOnInitialization = true;
    std::string m_Platform;
    bool m_IsReady = false;
    // Would hold the waiting routine; no operation sets it.
    [[maybe_unused]] bool m_WaitingRoutine = false;
};

} // namespace Spotwell::Core::Format::AdColony
