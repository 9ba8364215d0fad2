#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's banner. Inert, like the rest of its network: nothing sets it ready.
class Banner : public engine::Cloneable<Banner, InertFormat>
{
public:
    Banner() = default;
    Banner(const Banner&) = default;

    void RequestBanner() {}

private:
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowOnInitialization = true;
    Util::StringEvent m_OnAdLoadingFailed;
    engine::Event<> m_OnAdShown;
    engine::Event<> m_OnAdClicked;
};

} // namespace Spotwell::Core::Format::StartApp
