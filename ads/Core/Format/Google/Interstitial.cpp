/*
 * Display on an unready format starts a routine that polls readiness, then calls Display again,
 * which starts no second routine.
 */
#include "ads/Core/Format/Google/Interstitial.h"

namespace Spotwell::Core::Format::Google
{

void Interstitial::Display()
{
    if (!IsReady())
        StartRoutine(DisplayWhenReady());
}

engine::Routine Interstitial::DisplayWhenReady()
{
    while (!IsReady())
        co_await engine::WaitSeconds{POLL_SECONDS};
    Display();
}

} // namespace Spotwell::Core::Format::Google
