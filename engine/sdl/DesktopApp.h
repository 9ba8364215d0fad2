#pragma once

#include "engine/sdl/AppShell.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

union SDL_Event;

namespace engine
{

class Runtime;
class SdlWindow;

// The desktop edition's main loop around a runtime the caller has set up (screens registered, the
// first screen loaded, the platform installed). Every frame: SDL's events become input, the frame
// loop runs one frame of the real time that passed (at most MAX_FRAME_SECONDS), the renderer draws
// in the loop's render step, and the frame is presented, at most one every PACED_FRAME_SECONDS.
// A frame that would look exactly as the last one is neither drawn nor presented. Once nothing
// changes and nothing waits for a frame (no routine waiting for one, no finger or key held, no
// splash), the loop rests: it sleeps until an event comes, a timed routine or delayed call falls
// due, or the shell's longest rest passes, and then runs one frame of all the time that passed with
// all its fixed steps, so game time and every timing of play are as if each frame had been drawn.
// The start-up splash lies over the first frames, with the runtime's splash flag down until it has
// gone. Minimising or the system sending the app to the background hides it (see AppShell). On the
// way out (window closed, the game's Quit, or the frame count reached) the game is paused if it is
// not already, then told that the app quits, so that what pausing saves is saved. What the first
// frame does not need, the sound device and the window's icon, starts once it has been presented,
// and not at all in a run that ends with it. With CRATESWITCH_FRAME_LOG naming a file, the count of presented
// frames is written to it after every present (one line each), so that a benchmark can tell CPU per frame.
class DesktopApp
{
public:
    static constexpr double MAX_FRAME_SECONDS = AppShell::MAX_FRAME_SECONDS;
    // The shortest time between frames (the display's own pace may be slower).
    static constexpr double PACED_FRAME_SECONDS = 1.0 / 60.0;

    struct Options
    {
        // Ends the run after this many presented frames (start-up timing), every frame then drawn and
        // presented; 0 runs until quit.
        long exitAfterFrames = 0;
        bool showSplash = true;
        bool playSound = true;
        // The window's icon, painted for it once the first frame is up.
        PictureRef icon;
        // When work that reports progress inside a frame shows the loading card (see AppShell).
        double progressAfterSeconds = AppShell::PROGRESS_AFTER_SECONDS;
        double progressEverySeconds = AppShell::PROGRESS_EVERY_SECONDS;
    };

    // The runtime and the window must outlive the app.
    DesktopApp(Runtime& runtime, SdlWindow& window);
    DesktopApp(Runtime& runtime, SdlWindow& window, Options options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs until the app ends; returns the process's exit status (0).
    int Run();
    long FramesPresented() const { return shell.FramesPresented(); }
    long ProgressCardsPresented() const { return shell.ProgressCardsPresented(); }
    // Whether what waits for the first frame (sound, icon) has started.
    bool StartedLate() const { return startedLate; }
    // When the first frame was presented (start-up timing); meaningless before it was.
    std::chrono::steady_clock::time_point FirstFrameTime() const { return firstFrameTime; }

    // A measured frame as the game's clock takes it: never negative, never above the maximum.
    static double ClampFrame(double seconds);

private:
    void HandleEvent(const SDL_Event& event);
    void Presented();
    void StartLate();
    void Leave();
    void LogFrames();
    double Seconds() const;
    // Sleeps until an event (handled) or the end of the rest that began with the frame at `lastFrame`.
    void Rest(double lastFrame);

    Runtime& runtime;
    SdlWindow& window;
    Options options;
    AppShell shell;
    std::uint64_t startTicks = 0;
    bool running = false;
    bool startedLate = false;
    std::chrono::steady_clock::time_point firstFrameTime;
    struct FileCloser
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> frameLog;
};

} // namespace engine
