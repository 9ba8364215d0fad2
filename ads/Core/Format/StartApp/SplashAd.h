#pragma once

#include "ads/Core/Format/SpotwellFormat.h"

#include <string>

namespace Spotwell::Core::Format::StartApp
{

// StartApp's splash advert. Inert, like the rest of its network: does nothing and is never ready.
class SplashAd : public engine::Cloneable<SplashAd, SpotwellFormat>
{
public:
    SplashAd() = default;
    SplashAd(const SplashAd&) = default;

    void Initialize(const std::string&, bool) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;
    bool IsReady() override;

private:
    std::string m_AppName;
    std::string m_LogoFileName;
};

} // namespace Spotwell::Core::Format::StartApp
