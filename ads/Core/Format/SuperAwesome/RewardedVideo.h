#pragma once

#include "ads/Core/Format/SuperAwesome/SuperAwesomeFormat.h"

namespace Spotwell::Core::Format::SuperAwesome
{

// SuperAwesome's rewarded video, starting on the network's test placement.
class RewardedVideo : public engine::Cloneable<RewardedVideo, SuperAwesomeFormat>
{
public:
    static constexpr int SUPER_AWESOME_TEST_PLACEMENT_ID = 30479;

    RewardedVideo() : Cloneable(SUPER_AWESOME_TEST_PLACEMENT_ID) {}
    RewardedVideo(const RewardedVideo&) = default;
};

} // namespace Spotwell::Core::Format::SuperAwesome
