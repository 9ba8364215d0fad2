#include "ads/Core/Format/AdColony/Banner.h"

namespace Spotwell::Core::Format::AdColony
{

void Banner::Initialize(const std::string&, bool)
{
    // No client library to start.
}

void Banner::Display()
{
    // Nothing to show without a client library.
}

void Banner::Hide()
{
    // Nothing is ever shown.
}

void Banner::Destroy()
{
    m_IsReady = false;
}

bool Banner::IsReady()
{
    return m_IsReady;
}

void Banner::RequestBanner()
{
    m_IsReady = false;
}

engine::Routine Banner::WaitUntilReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{0.5f};
}

} // namespace Spotwell::Core::Format::AdColony
