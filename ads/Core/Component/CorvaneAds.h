#pragma once

#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/Util/PlatformIdDictionary.h"

#include <optional>

namespace Spotwell::Core::Component
{

// The live network: every kind served through the engine's ad service. Prepare always agrees,
// completing the game ids with UNEXPECTED_PLATFORM for a platform the scene gave none (or a blank
// one); Initialize hands the platform's game id to the banner, interstitial and rewarded formats.
class CorvaneAds : public engine::Cloneable<CorvaneAds, SpotwellComponent>
{
public:
    CorvaneAds() = default;
    CorvaneAds(const CorvaneAds&) = default;

    bool Prepare() override;
    void Initialize(bool testMode) override;
    void Destroy() override;
    bool IsInitialized() override;

    // Scene values.
    void SetGameIds(std::optional<Util::PlatformIdDictionary> ids) { m_GameIds = std::move(ids); }
    const std::optional<Util::PlatformIdDictionary>& GameIds() const { return m_GameIds; }

private:
    std::optional<Util::PlatformIdDictionary> m_GameIds;
    bool m_Initialized = false;
};

} // namespace Spotwell::Core::Component
