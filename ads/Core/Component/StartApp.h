#pragma once

#include "ads/Core/SpotwellComponent.h"

namespace Spotwell::Core::Component
{

// StartApp, inert: Prepare refuses; initialised by hand it initialises its formats outside test mode
// and reports itself initialised until torn down.
class StartApp : public engine::Cloneable<StartApp, SpotwellComponent>
{
public:
    StartApp() = default;
    StartApp(const StartApp&) = default;

    bool Prepare() override { return false; }
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;

private:
    bool m_Initialized = false;
};

} // namespace Spotwell::Core::Component
