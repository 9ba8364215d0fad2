#pragma once

#include "ads/Core/SpotwellComponent.h"

namespace Spotwell::Core::Component
{

// Google AdMob, inert: Prepare refuses and it never reports itself initialised.
class GoogleAdMob : public engine::Cloneable<GoogleAdMob, SpotwellComponent>
{
public:
    GoogleAdMob() = default;
    GoogleAdMob(const GoogleAdMob&) = default;

    bool Prepare() override { return false; }
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;
};

} // namespace Spotwell::Core::Component
