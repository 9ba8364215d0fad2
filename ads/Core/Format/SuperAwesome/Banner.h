#pragma once

#include "ads/Core/Format/SuperAwesome/SuperAwesomeFormat.h"

namespace Spotwell::Core::Format::SuperAwesome
{

// SuperAwesome's banner, starting on the network's test placement.
class Banner : public engine::Cloneable<Banner, SuperAwesomeFormat>
{
public:
    static constexpr int SUPER_AWESOME_TEST_PLACEMENT_ID = 30471;

    Banner() : Cloneable(SUPER_AWESOME_TEST_PLACEMENT_ID) {}
    Banner(const Banner&) = default;

private:
    // A setting of the network that an inert format keeps but never reads.
    [[maybe_unused]] bool m_ShowOnInitialization = true;
};

} // namespace Spotwell::Core::Format::SuperAwesome
