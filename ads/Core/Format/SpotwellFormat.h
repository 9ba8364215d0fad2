#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Spotwell::Core::Format
{

// One kind of advert on one network: loads, shows, hides and says whether it is ready. The base
// raises no events; each format declares the events its network reports.
class SpotwellFormat : public engine::Component
{
public:
    // `appId` is the network's application id for the platform the game runs on, as the component
    // resolved it; empty from components that hold none.
    virtual void Initialize(const std::string& appId, bool testMode) = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool IsReady() = 0;
};

} // namespace Spotwell::Core::Format
