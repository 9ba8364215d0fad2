#pragma once

#include "ads/Core/Format/InertFormat.h"

#include <string>

namespace Spotwell::Core::Format::Chartboost
{

// Chartboost's interstitial. Inert, like the rest of its network: does nothing and is never ready.
class Interstitial : public engine::Cloneable<Interstitial, InertFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;
};

} // namespace Spotwell::Core::Format::Chartboost
