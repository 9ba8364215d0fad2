/*
 * Waits by polling the virtual IsReady, finishing without a pause if already ready.
 */
#include "ads/Core/Format/InertFormat.h"

namespace Spotwell::Core::Format
{

engine::Routine InertFormat::WaitUntilReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{POLL_SECONDS};
}

} // namespace Spotwell::Core::Format
