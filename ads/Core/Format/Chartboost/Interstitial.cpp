#include "ads/Core/Format/Chartboost/Interstitial.h"

namespace Spotwell::Core::Format::Chartboost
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

} // namespace Spotwell::Core::Format::Chartboost
