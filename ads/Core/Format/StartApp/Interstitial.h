#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's interstitial. Inert, like the rest of its network: never ready.
class Interstitial : public engine::Cloneable<Interstitial, SpotwellFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void Initialize(const std::string&, bool) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;
    void RequestInterstitial();

private:
    // The network's waiting routine: polls readiness every 0.5 s of game time; nothing starts it.
    engine::Routine WaitUntilReady();
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdLoadingFailed;
    engine::Event<> m_OnAdShown;
    engine::Event<> m_OnAdClosed;
    engine::Event<> m_OnAdClicked;
};

} // namespace Spotwell::Core::Format::StartApp
