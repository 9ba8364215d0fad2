/*
 * Starts a waiting routine for each Display, and one after the shared setup when the banner shows
 * itself on initialization.
 */
#include "ads/Core/Format/VungleSDK/Banner.h"

namespace Spotwell::Core::Format::VungleSDK
{

void Banner::Initialize(const std::string& appId, bool testMode)
{
    VungleFormat::Initialize(appId, testMode);
    if (m_ShowOnInitialization)
        StartRoutine(WaitUntilReady());
}

void Banner::Display()
{
    StartRoutine(WaitUntilReady());
}

} // namespace Spotwell::Core::Format::VungleSDK
