#pragma once

#include "ads/Core/Format/VungleSDK/VungleFormat.h"

namespace Spotwell::Core::Format::VungleSDK
{

// Vungle's banner: every initialisation with m_ShowOnInitialization and every Display starts one
// more waiting routine, which tests readiness every 0.5 s of game time and shows nothing when it
// ends. As the banner is never ready, each one polls for as long as the object lives.
class Banner : public engine::Cloneable<Banner, VungleFormat>
{
public:
    Banner() = default;
    Banner(const Banner&) = default;

    void Initialize(const std::string& appId, bool testMode) override;
    void Display() override;

    void SetShowOnInitialization(bool value) { m_ShowOnInitialization = value; }

private:
    bool m_ShowOnInitialization = true;
};

} // namespace Spotwell::Core::Format::VungleSDK
