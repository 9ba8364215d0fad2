#pragma once

#include "ads/Example/DebugLogger.h"

#include <string>

namespace Spotwell::Example::Chartboost
{

// Writes Chartboost's initialisation to the log and its label.
class ChartboostDebugger : public engine::Cloneable<ChartboostDebugger, DebugLogger>
{
public:
    ChartboostDebugger() = default;
    ChartboostDebugger(const ChartboostDebugger&) = default;

    void OnInitialized(bool status);
};

} // namespace Spotwell::Example::Chartboost
