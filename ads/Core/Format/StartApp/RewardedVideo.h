#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's rewarded video. Inert, like the rest of its network: never ready.
class RewardedVideo : public engine::Cloneable<RewardedVideo, InertFormat>
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;

    void RequestRewarded() {}

private:
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdLoadingFailed;
    engine::Event<> m_OnAdShown;
    engine::Event<> m_OnAdClosed;
    engine::Event<> m_OnAdClicked;
    engine::Event<> m_OnAdVideoCompleted;
};

} // namespace Spotwell::Core::Format::StartApp
