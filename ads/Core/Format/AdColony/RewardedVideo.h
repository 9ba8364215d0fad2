#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::AdColony
{

// AdColony's rewarded video. Inert, like the rest of its network: never ready.
class RewardedVideo : public engine::Cloneable<RewardedVideo, InertFormat>
{
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = default;

    Util::StringEvent& OnRequestRewardedFailedWithZone() { return m_OnRequestRewardedFailedWithZone; }

private:
    std::optional<Util::PlatformIdDictionary> m_ZoneIds;
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowPrePopup = false;
    [[maybe_unused]] bool m_ShowPostPopup = false;
    Util::StringEvent m_OnRequestRewardedFailedWithZone;
    std::string m_Platform;
};

} // namespace Spotwell::Core::Format::AdColony
