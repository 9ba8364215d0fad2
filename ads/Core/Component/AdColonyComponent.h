#pragma once

#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/Util/PlatformIdDictionary.h"
#include "ads/Core/Util/PlatformIdsDictionary.h"

#include <optional>

namespace Spotwell::Core::Component
{

// AdColony, inert: no client library is part of the game. Prepare refuses, so the manager never
// initialises it; initialised by hand it hands its formats an empty app id outside test mode.
class AdColonyComponent : public engine::Cloneable<AdColonyComponent, SpotwellComponent>
{
public:
    AdColonyComponent() = default;
    AdColonyComponent(const AdColonyComponent&) = default;

    bool Prepare() override { return false; }
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;

private:
    std::optional<Util::PlatformIdDictionary> m_AppIds;
    Util::PlatformIdsDictionary m_ZoneIds;
    // A setting of the network that an inert component keeps but never reads.
    [[maybe_unused]] bool m_GdprRequired = true;
    [[maybe_unused]] int m_GdprConsent = 1;
};

} // namespace Spotwell::Core::Component
