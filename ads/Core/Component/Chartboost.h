#pragma once

#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/Util/BoolEvent.h"

namespace Spotwell::Core::Component
{

// Chartboost, inert: Prepare refuses. Only Initialized, which nothing in the game calls, marks it
// initialised and raises m_OnInitialized.
class Chartboost : public engine::Cloneable<Chartboost, SpotwellComponent>
{
public:
    Chartboost() = default;
    Chartboost(const Chartboost&) = default;

    bool Prepare() override { return false; }
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;
    void Initialized(bool status);
    Util::BoolEvent& OnInitialized() { return m_OnInitialized; }

private:
    Util::BoolEvent m_OnInitialized;
    bool m_Initialized = false;
};

} // namespace Spotwell::Core::Component
