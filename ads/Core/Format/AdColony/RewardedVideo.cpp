#include "ads/Core/Format/AdColony/RewardedVideo.h"

namespace Spotwell::Core::Format::AdColony
{

void RewardedVideo::Initialize(const std::string&, bool)
{
    // No client library to start.
}

void RewardedVideo::Display()
{
    // Nothing to show without a client library.
}

void RewardedVideo::Hide()
{
    // Nothing is ever shown.
}

void RewardedVideo::Destroy()
{
    m_IsReady = false;
}

bool RewardedVideo::IsReady()
{
    return m_IsReady;
}

} // namespace Spotwell::Core::Format::AdColony
