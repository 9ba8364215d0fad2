#pragma once

#include "ads/Core/Format/SuperAwesome/SuperAwesomeFormat.h"

namespace Spotwell::Core::Format::SuperAwesome
{

// SuperAwesome's interstitial, on placement 0 until initialised outside test mode. The network's
// two test placements are kept for reference; nothing uses them.
class Interstitial : public engine::Cloneable<Interstitial, SuperAwesomeFormat>
{
public:
    static constexpr int SUPER_AWESOME_PORTRAIT_TEST_PLACEMENT_ID = 30473;
    static constexpr int SUPER_AWESOME_LANDSCAPE_TEST_PLACEMENT_ID = 30474;

    Interstitial() : Cloneable(0) {}
    Interstitial(const Interstitial&) = default;
};

} // namespace Spotwell::Core::Format::SuperAwesome
