#pragma once

#include "engine/app/Platform.h"

#include <string>

namespace engine
{

class SdlWindow;

// The desktop edition's device: quitting ends the app loop (which watches QuitRequested), web
// addresses open in the user's browser through xdg-open, keeping the screen awake holds off the
// screen saver, and fullscreen is the window's (which must outlive the platform; without one only
// what was asked is noted).
class SdlPlatform : public Platform
{
public:
    explicit SdlPlatform(SdlWindow* window = nullptr) : window(window) {}

    // Only http:// and https:// addresses without control characters or spaces are opened;
    // anything else is refused with an error line. The browser is started directly with the
    // address as its one argument (no shell sees it), and the call returns at once: true once
    // xdg-open has started (what it then finds to open the page with is its own affair).
    bool OpenAddress(const std::string& address) override;
    void SetKeepScreenAwake(bool awake) override;
    std::string PlatformName() const override { return "Desktop"; }
    void SetFullscreen(bool on) override;
    bool IsFullscreen() const override;
    // The system's clipboard (through SDL).
    void RequestPaste(Input& input) override;
    void SetClipboardText(const std::string& text) override;

    static bool IsOpenableAddress(const std::string& address);

private:
    SdlWindow* window;
};

} // namespace engine
