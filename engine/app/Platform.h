#pragma once

#include <functional>
#include <string>

namespace engine
{

class Input;

// What the game asks of the device around it. The desktop edition and the headless runs each
// provide one; tests read what was asked.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual void Quit() { quitRequested = true; }
    // Opens an address in the system's browser or store app; false when nothing could be asked to
    // open it (no browser to start, an address refused). A headless run only notes the address and
    // opens what SetOpensAddresses allows.
    virtual bool OpenAddress(const std::string& address)
    {
        lastOpenedAddress = address;
        return opensAddresses;
    }
    void SetOpensAddresses(bool value) { opensAddresses = value; }
    // Keeps the screen awake (true) or hands the setting back to the system (false).
    virtual void SetKeepScreenAwake(bool awake) { keepScreenAwake = awake; }
    virtual std::string PlatformName() const { return "Desktop"; }
    // Whether a keyboard is there to be used (the desktop); a phone's browser has none until the
    // player presses a key.
    virtual bool HasKeyboard() const { return true; }
    // The game filling its display (or the browser's screen), or in its window (or page). Headless
    // runs only note what was asked.
    virtual void SetFullscreen(bool on) { fullscreen = on; }
    virtual bool IsFullscreen() const { return fullscreen; }

    // The clipboard. RequestPaste asks for its text, which comes to the game as an Input arrival
    // (Input::Pasted) at once or, where reading it takes a while (the browser's), later; the
    // default reads the text that SetClipboardText last put there, as tests want it.
    virtual void RequestPaste(Input& input);
    virtual void SetClipboardText(const std::string& text) { clipboard = text; }
    const std::string& ClipboardText() const { return clipboard; }
    // Whether a paste of the player's (Ctrl+V) reaches the game by itself, as the browser's paste
    // event does, so that the game need not ask for it.
    virtual bool PastesArriveByThemselves() const { return false; }
    // Whether the device lets the player pick a file to open (the browser's file picker), and asks it
    // to; the file's name and text come as an Input arrival (Input::TextArrived).
    virtual bool CanPickFiles() const { return false; }
    virtual void PickFile() {}

    // A long piece of work inside one frame (building a big board) tells how far it has come,
    // from 0 to 1 (1 once done). The view the edition installed (the desktop shows a loading card
    // over the window) decides whether and when to show it; without one it is only noted. It never
    // touches game time.
    void ShowProgress(float fraction)
    {
        lastProgress = fraction;
        ++progressReports;
        if (progressView)
            progressView(fraction);
    }
    // Installed by the app loop that can show progress; an empty function removes it.
    void SetProgressView(std::function<void(float)> view) { progressView = std::move(view); }
    float LastProgress() const { return lastProgress; }
    int ProgressReports() const { return progressReports; }

    bool QuitRequested() const { return quitRequested; }
    const std::string& LastOpenedAddress() const { return lastOpenedAddress; }
    bool KeepScreenAwake() const { return keepScreenAwake; }

private:
    bool quitRequested = false;
    std::string lastOpenedAddress;
    bool opensAddresses = true;
    bool keepScreenAwake = false;
    bool fullscreen = false;
    std::string clipboard;
    std::function<void(float)> progressView;
    float lastProgress = 0;
    int progressReports = 0;
};

} // namespace engine
