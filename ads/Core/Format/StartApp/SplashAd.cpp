#include "ads/Core/Format/StartApp/SplashAd.h"

namespace Spotwell::Core::Format::StartApp
{

void SplashAd::Initialize(const std::string&, bool)
{
    // No client library to start.
}

void SplashAd::Display()
{
    // Nothing to show without a client library.
}

void SplashAd::Hide()
{
    // Nothing is ever shown.
}

void SplashAd::Destroy()
{
    // Nothing to tear down.
}

bool SplashAd::IsReady()
{
    return false;
}

} // namespace Spotwell::Core::Format::StartApp
