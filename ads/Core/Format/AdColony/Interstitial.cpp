#include "ads/Core/Format/AdColony/Interstitial.h"

namespace Spotwell::Core::Format::AdColony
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
    m_IsReady = false;
}

bool Interstitial::IsReady()
{
    return m_IsReady;
}

void Interstitial::RequestInterstitial(const std::string&)
{
    Destroy();
}

} // namespace Spotwell::Core::Format::AdColony
