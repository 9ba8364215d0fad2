#pragma once

#include "ads/Core/Format/SpotwellFormat.h"

#include <string>

namespace Spotwell::Core::Format::Chartboost
{

// Chartboost's rewarded video. Inert, like the rest of its network: does nothing and is never ready.
class RewardedVideo : public engine::Cloneable<RewardedVideo, SpotwellFormat>
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;

    void Initialize(const std::string&, bool) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;
};

} // namespace Spotwell::Core::Format::Chartboost
