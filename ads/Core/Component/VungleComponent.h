/*
 * Declares a network component that refuses to prepare and holds optional per-platform app ids
 * beside an initialised flag.
 */
#pragma once

#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/Util/PlatformIdDictionary.h"

#include <optional>

namespace Spotwell::Core::Component
{

// Vungle, inert: Prepare refuses and Initialize leaves its formats alone.
class VungleComponent : public engine::Cloneable<VungleComponent, SpotwellComponent>
{
public:
    VungleComponent() = default;
    VungleComponent(const VungleComponent&) = default;

    bool Prepare() override { return false; }
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;

private:
    std::optional<Util::PlatformIdDictionary> m_AppIds;
    // Starts false and Destroy only sets it false again, so IsInitialized answers false
    // throughout.
    bool m_Initialized = false;
};

} // namespace Spotwell::Core::Component
