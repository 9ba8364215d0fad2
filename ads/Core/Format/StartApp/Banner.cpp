#include "ads/Core/Format/StartApp/Banner.h"

namespace Spotwell::Core::Format::StartApp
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
    // Nothing to tear down.
}

bool Banner::IsReady()
{
    return m_IsReady;
}

void Banner::RequestBanner()
{
    // No client library to ask.
}

engine::Routine Banner::WaitUntilReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{0.5f};
}

} // namespace Spotwell::Core::Format::StartApp
