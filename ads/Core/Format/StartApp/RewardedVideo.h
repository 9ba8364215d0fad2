#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's rewarded video. Inert, like the rest of its network: never ready.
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
    void RequestRewarded();

private:
    // The network's waiting routine: polls readiness every 0.5 s of game time; nothing starts it.
    engine::Routine WaitUntilReady();
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdLoadingFailed;
    engine::Event<> m_OnAdShown;
    engine::Event<> m_OnAdClosed;
    engine::Event<> m_OnAdClicked;
    engine::Event<> m_OnAdVideoCompleted;
};

} // namespace Spotwell::Core::Format::StartApp
