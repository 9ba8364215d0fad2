#pragma once

#include "ads/Core/SpotwellComponent.h"

namespace Spotwell::Core::Component
{

// SuperAwesome, inert: Prepare refuses and Initialize leaves its formats alone.
class SuperAwesome : public engine::Cloneable<SuperAwesome, SpotwellComponent>
{
public:
    SuperAwesome() = default;
    SuperAwesome(const SuperAwesome&) = default;

    bool Prepare() override { return false; }
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;

private:
    bool m_Initialized = false;
};

} // namespace Spotwell::Core::Component
