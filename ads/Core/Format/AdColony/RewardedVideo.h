#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/StringEvent.h"

#include <optional>
#include <string>

namespace Spotwell::Core::Format::AdColony
{

// AdColony's rewarded video. Inert, like the rest of its network: never ready.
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
    Util::StringEvent& OnRequestRewardedFailedWithZone() { return m_OnRequestRewardedFailedWithZone; }

private:
    std::optional<Util::PlatformIdDictionary> m_ZoneIds;
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_ShowPrePopup = false;
    [[maybe_unused]] bool m_ShowPostPopup = false;
    Util::StringEvent m_OnRequestRewardedFailedWithZone;
    std::string m_Platform;
    bool m_IsReady = false;
};

} // namespace Spotwell::Core::Format::AdColony
