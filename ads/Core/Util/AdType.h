#pragma once

#include <cstdint>

namespace Spotwell::Core::Util
{

// The kinds of advert the layer knows. Stored as a 32-bit signed integer, so a scene may hold a
// value outside the four; every switch on it treats such a value as no kind at all.
enum class AdType : std::int32_t
{
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDED_VIDEO = 2,
    CUSTOM = 3
};

} // namespace Spotwell::Core::Util
