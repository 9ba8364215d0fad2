#include "ads/Core/Format/Google/Interstitial.h"

namespace Spotwell::Core::Format::Google
{

void Interstitial::Initialize(const std::string&, bool)
{
    // No client library to start.
}

void Interstitial::Display()
{
    if (!IsReady())
        StartRoutine(DisplayWhenReady());
}

void Interstitial::Hide()
{
    // Nothing is ever shown.
}

void Interstitial::Destroy()
{
    // Nothing to tear down.
}

bool Interstitial::IsReady()
{
    return false;
}

void Interstitial::RequestInterstitial()
{
    Destroy();
}

engine::Routine Interstitial::DisplayWhenReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{0.5f};
    Display();
}

} // namespace Spotwell::Core::Format::Google
