/*
 * Passes the placement id to the engine's ad service and keeps no readiness of its own, so each
 * IsReady call asks the service afresh.
 */
#include "ads/Core/Format/Corvane/Interstitial.h"

#include "engine/ads/AdService.h"
#include "engine/app/Runtime.h"

namespace Spotwell::Core::Format::Corvane
{

void Interstitial::Initialize(const std::string& appId, bool testMode)
{
    engine::AdService& service = engine::Runtime::Current().Ads();
    // An unsupported service is left uninitialised.
    if (service.IsSupported())
        service.Initialize(appId, testMode);
}

void Interstitial::Display()
{
    engine::Runtime::Current().Ads().Show(m_PlacementId);
}

bool Interstitial::IsReady()
{
    return engine::Runtime::Current().Ads().IsReady(m_PlacementId);
}

} // namespace Spotwell::Core::Format::Corvane
