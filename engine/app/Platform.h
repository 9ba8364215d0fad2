#pragma once

#include <string>

namespace engine
{

// What the game asks of the device around it. The desktop edition and the headless runs each
// provide one; tests read what was asked.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual void Quit() { quitRequested = true; }
    // Opens an address in the system's browser or store app.
    virtual void OpenAddress(const std::string& address) { lastOpenedAddress = address; }
    // Keeps the screen awake (true) or hands the setting back to the system (false).
    virtual void SetKeepScreenAwake(bool awake) { keepScreenAwake = awake; }
    virtual std::string PlatformName() const { return "Desktop"; }

    bool QuitRequested() const { return quitRequested; }
    const std::string& LastOpenedAddress() const { return lastOpenedAddress; }
    bool KeepScreenAwake() const { return keepScreenAwake; }

private:
    bool quitRequested = false;
    std::string lastOpenedAddress;
    bool keepScreenAwake = false;
};

} // namespace engine
