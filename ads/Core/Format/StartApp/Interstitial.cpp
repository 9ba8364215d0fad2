#include "ads/Core/Format/StartApp/Interstitial.h"

namespace Spotwell::Core::Format::StartApp
{

void Interstitial::Initialize(const std::string&, bool)
{
    // No client library to start.
}

void Interstitial::Display()
{
    // Nothing to show without a client library.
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
    // No client library to ask.
}

engine::Routine Interstitial::WaitUntilReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{0.5f};
}

} // namespace Spotwell::Core::Format::StartApp
