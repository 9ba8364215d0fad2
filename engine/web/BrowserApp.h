#pragma once

#include "engine/sdl/AppShell.h"

union SDL_Event;

namespace engine
{

class Runtime;
class SdlWindow;

// The browser edition's main loop around a runtime the caller has set up (screens registered, the
// first screen loaded, the platform installed). The browser calls Frame once per animation frame
// and gets control back at once: SDL's events become input, the frame loop runs one frame of the
// real time that passed (at most the shell's longest frame), the renderer draws, and the frame is
// presented. A frame that would look exactly as the last one is neither drawn nor presented, and
// once nothing changes and nothing waits for a frame (no routine waiting for one, no finger or key
// held, no splash), the loop rests: the animation frames that follow return at once until an event
// comes, a timed routine or delayed call falls due, or the shell's longest rest passes, and the
// next frame then runs all the time that passed with all its fixed steps, so game time and every
// timing of play are as if each frame had been drawn. The start-up splash lies over the first
// frames, as on the desktop. A hidden page (another tab, the phone's home screen) hides the game
// (see AppShell). Sound starts at the first tap or key, as
// browsers allow no sound before the player has touched the page. The game's Quit pauses, tells
// the components the app quits (so what pausing saves is saved), stops the loop and tells the page.
// The runtime and the window must outlive the app; so must the app itself once started, as the
// browser keeps calling it.
class BrowserApp
{
public:
    static constexpr double FIRST_FRAME_SECONDS = 1.0 / 60.0;

    BrowserApp(Runtime& runtime, SdlWindow& window);
    ~BrowserApp();
    BrowserApp(const BrowserApp&) = delete;
    BrowserApp& operator=(const BrowserApp&) = delete;

    // Hands the loop to the browser: Frame runs at every animation frame from now on.
    void Start();
    // One animation frame.
    void Frame();
    // The browser's back navigation: the same as pressing Escape.
    void Back();

    long FramesPresented() const { return shell.FramesPresented(); }
    // Whether the sound output is open (after the first tap or key).
    bool SoundOpen() const { return shell.Audio().IsOpen(); }
    // Game time run so far, in seconds.
    double GameSeconds() const { return gameSeconds; }

private:
    void HandleEvent(const SDL_Event& event);
    void Leave();
    double Seconds() const;

    Runtime& runtime;
    AppShell shell;
    double lastFrame = -1;
    double gameSeconds = 0;
    bool running = false;
    bool touched = false;
    bool resting = false;
};

} // namespace engine
