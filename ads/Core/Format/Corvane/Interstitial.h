#pragma once

#include "ads/Core/Format/SpotwellFormat.h"

#include <string>

namespace Spotwell::Core::Format::Corvane
{

// The interstitial through the engine's ad service. Display asks the service to show the
// placement without looking at readiness itself: the manager has done so.
class Interstitial : public engine::Cloneable<Interstitial, SpotwellFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void Initialize(const std::string& appId, bool testMode) override;
    void Display() override;
    void Hide() override {}
    void Destroy() override {}
    bool IsReady() override;

    void SetPlacementId(std::string id) { m_PlacementId = std::move(id); }
    const std::string& PlacementId() const { return m_PlacementId; }

private:
    std::string m_PlacementId;
};

} // namespace Spotwell::Core::Format::Corvane
