#pragma once

#include "ads/Core/Format/VungleSDK/VungleFormat.h"

namespace Spotwell::Core::Format::VungleSDK
{

// Vungle's interstitial: Initialize reads its placement, Display does nothing.
class Interstitial : public engine::Cloneable<Interstitial, VungleFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;
};

} // namespace Spotwell::Core::Format::VungleSDK
