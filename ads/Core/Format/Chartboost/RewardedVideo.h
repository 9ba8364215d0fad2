#pragma once

#include "ads/Core/Format/InertFormat.h"

#include <string>

namespace Spotwell::Core::Format::Chartboost
{

// Chartboost's rewarded video. Inert, like the rest of its network: does nothing and is never ready.
class RewardedVideo : public engine::Cloneable<RewardedVideo, InertFormat>
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;
};

} // namespace Spotwell::Core::Format::Chartboost
