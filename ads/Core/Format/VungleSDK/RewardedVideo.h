#pragma once

#include "ads/Core/Format/VungleSDK/VungleFormat.h"

namespace Spotwell::Core::Format::VungleSDK
{

// Vungle's rewarded video: Initialize reads its placement, Display does nothing.
class RewardedVideo : public engine::Cloneable<RewardedVideo, VungleFormat>
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;
};

} // namespace Spotwell::Core::Format::VungleSDK
