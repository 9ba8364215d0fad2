#pragma once

#include "engine/app/Platform.h"

#include <string>

namespace engine
{

// The desktop edition's device: quitting ends the app loop (which watches QuitRequested), web
// addresses open in the user's browser through xdg-open, and keeping the screen awake holds off
// the screen saver.
class SdlPlatform : public Platform
{
public:
    // Only http:// and https:// addresses without control characters or spaces are opened;
    // anything else is refused with an error line. The browser is started directly with the
    // address as its one argument (no shell sees it), and the call returns at once: true once
    // xdg-open has started (what it then finds to open the page with is its own affair).
    bool OpenAddress(const std::string& address) override;
    void SetKeepScreenAwake(bool awake) override;
    std::string PlatformName() const override { return "Desktop"; }

    static bool IsOpenableAddress(const std::string& address);
};

} // namespace engine
