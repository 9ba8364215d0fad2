#pragma once

#include "ads/Core/Format/InertFormat.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's splash advert. Inert, like the rest of its network: does nothing and is never ready.
class SplashAd : public engine::Cloneable<SplashAd, InertFormat>
{
public:
    SplashAd() = default;
    SplashAd(const SplashAd&) = default;

private:
    std::string m_AppName;
    std::string m_LogoFileName;
};

} // namespace Spotwell::Core::Format::StartApp
