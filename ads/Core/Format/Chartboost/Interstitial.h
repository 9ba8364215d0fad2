#pragma once

#include "ads/Core/Format/SpotwellFormat.h"

#include <string>

namespace Spotwell::Core::Format::Chartboost
{

// Chartboost's interstitial. Inert, like the rest of its network: does nothing and is never ready.
class Interstitial : public engine::Cloneable<Interstitial, SpotwellFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void Initialize(const std::string&, bool) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;
};

} // namespace Spotwell::Core::Format::Chartboost
