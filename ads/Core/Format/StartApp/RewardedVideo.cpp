#include "ads/Core/Format/StartApp/RewardedVideo.h"

namespace Spotwell::Core::Format::StartApp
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

void RewardedVideo::RequestRewarded()
{
    // No client library to ask.
}

engine::Routine RewardedVideo::WaitUntilReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{0.5f};
}

} // namespace Spotwell::Core::Format::StartApp
