#pragma once

#include "ads/Core/Format/InertFormat.h"
#include "ads/Core/Util/StringEvent.h"
#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's interstitial. Inert, like the rest of its network: never ready.
class Interstitial : public engine::Cloneable<Interstitial, InertFormat>
{
public:
    Interstitial() = default;
    Interstitial(const Interstitial&) = default;

    void RequestInterstitial() {}

private:
    engine::Event<> m_OnAdLoaded;
    Util::StringEvent m_OnAdLoadingFailed;
    engine::Event<> m_OnAdShown;
    engine::Event<> m_OnAdClosed;
    engine::Event<> m_OnAdClicked;
};

} // namespace Spotwell::Core::Format::StartApp
