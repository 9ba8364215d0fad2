#include "ads/Core/Format/Chartboost/RewardedVideo.h"

namespace Spotwell::Core::Format::Chartboost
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
    // Nothing to tear down.
}

bool RewardedVideo::IsReady()
{
    return false;
}

} // namespace Spotwell::Core::Format::Chartboost
