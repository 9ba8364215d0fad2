/*
 * Reports the initialisation status as True or False through Write, at info level.
 */
#include "ads/Example/Chartboost/ChartboostDebugger.h"

namespace Spotwell::Example::Chartboost
{

void ChartboostDebugger::OnInitialized(bool status)
{
    Write(Fill("Chartboost - Initialized - status: {0}", {Bool(status)}));
}

} // namespace Spotwell::Example::Chartboost
