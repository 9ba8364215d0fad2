#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::AdColony
{

// AdColony's banner. Inert, like the rest of its network: nothing ever sets it ready, and RequestBanner
// clears the ready flag.
class Banner : public engine::Cloneable<Banner, InertFormat>
{
public:
    Banner() = default;
    Banner(const Banner&) = default;

    void RequestBanner() { m_IsReady = false; }

private:
    std::optional<Util::PlatformIdDictionary> m_ZoneIds;
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowOnInitialization = true;
    std::string m_Platform;
    // Would hold the waiting routine; no operation sets it.
    [[maybe_unused]] bool m_WaitingRoutine = false;
};

} // namespace Spotwell::Core::Format::AdColony
