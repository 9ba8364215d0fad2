#pragma once

#include "engine/sdl/SdlPlatform.h"

namespace engine
{

// The browser edition's device: web addresses open in a new tab (the same addresses the desktop
// opens, nothing else), and keeping the screen awake asks the browser for a screen wake lock where
// it has one. Quitting ends the browser loop, which watches QuitRequested.
class BrowserPlatform : public SdlPlatform
{
public:
    using SdlPlatform::SdlPlatform;
    bool OpenAddress(const std::string& address) override;
    void SetKeepScreenAwake(bool awake) override;
    std::string PlatformName() const override { return "Browser"; }
    bool HasKeyboard() const override { return false; }
};

} // namespace engine
