/*
 * Drives the game from one loop: wait if hidden or resting, refresh the view, drain SDL's events,
 * run one frame, present it, then pick between resting and pacing the next. Event handling talks
 * back to the loop through the running flag and the shell's hidden state, both looked at again
 * before a frame runs. Presented frames are counted by the shell, and that count triggers the late
 * start and the end of a counted run. However the loop ends, leaving comes last, so the components
 * hear of it.
 */
#include "engine/sdl/DesktopApp.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine
{

namespace
{
// How long a minimised app sleeps between looks at its events.
constexpr int MINIMISED_WAIT_MS = 100;
} // namespace

DesktopApp::DesktopApp(Runtime& runtime, SdlWindow& window) : DesktopApp(runtime, window, Options{}) {}

DesktopApp::DesktopApp(Runtime& runtime, SdlWindow& window, Options options)
    : runtime(runtime), window(window), options(options), shell(runtime, window)
{
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    shell.SetProgressPacing(options.progressAfterSeconds, options.progressEverySeconds);
}

DesktopApp::~DesktopApp() = default;

double DesktopApp::ClampFrame(double seconds)
{
    return std::clamp(seconds, 0.0, MAX_FRAME_SECONDS);
}

double DesktopApp::Seconds() const
{
    // Ticks are subtracted as integers before the division, which keeps small differences exact.
    // The result counts from the start of Run, so it must not be mixed with the shell's own clock
    // readings.
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopApp::Rest(double lastFrame)
{
    // The rest is measured from the frame's start, not from now: with a rest of 0.25 s and 0.05 s
    // already gone, 200 ms are left.
    const double left = lastFrame + shell.RestSeconds() - Seconds();
    if (left <= 0.001)
        return;
    SDL_Event event;
    // Rounded up so that the wait does not end just before the due time: 12.3 ms waits 13.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000))))
        HandleEvent(event);
}

int DesktopApp::Run()
{
    startTicks = SDL_GetPerformanceCounter();
    runtime.SetSplashFinished(!options.showSplash);
    // A run that counts its frames draws every one of them.
    shell.Attach(options.exitAfterFrames == 0);
    running = true;
    double lastFrame = Seconds();
    bool firstFrame = true;
    bool resting = false;
    while (running)
    {
        SDL_Event event;
        if (shell.Hidden() && SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS))
            HandleEvent(event);
        else if (!shell.Hidden() && resting)
            Rest(lastFrame);
        shell.UpdateView();
        while (running && SDL_PollEvent(&event))
            HandleEvent(event);
        shell.Audio().Poll();
        if (!running)
            break;
        const double frameStart = Seconds();
        if (shell.Hidden())
        {
            // Game time stands still while nobody can see the game.
            lastFrame = frameStart;
            continue;
        }
        // The first frame has no earlier one to measure from and takes a nominal 1/60 s. Later a
        // gap of 0.25 s counts as 0.1, unless the loop was resting, when the time is taken nearly
        // whole below.
        AppShell::FrameTime frame{firstFrame ? PACED_FRAME_SECONDS : ClampFrame(frameStart - lastFrame),
                                  FrameLoop::MAX_FIXED_STEPS_PER_FRAME};
        if (resting)
            frame = AppShell::AfterRest(frameStart - lastFrame);
        lastFrame = frameStart;
        runtime.Loop().RunFrame(frame.seconds, frame.fixedSteps);
        const bool presented = shell.PresentDrawn();
        if (presented)
            Presented();
        firstFrame = false;
        if (runtime.GetPlatform().QuitRequested())
            running = false;
        if (options.exitAfterFrames > 0 && shell.FramesPresented() >= options.exitAfterFrames)
            running = false;
        if (running && !startedLate && shell.FramesPresented() > 0)
            StartLate();
        // A presented frame is always followed by another at full pace; resting takes a frame that
        // drew nothing.
        resting = !presented && !shell.WantsFrames();
        // Presenting need not wait for the display (some report a vsync they do not keep), so the
        // loop keeps its own pace.
        if (running && !resting)
        {
            const double spare = PACED_FRAME_SECONDS - (Seconds() - frameStart);
            // The cast rounds down, so a frame that took 6 ms sleeps 10 of its spare 10.67.
            if (spare > 0.001)
                SDL_Delay(static_cast<Uint32>(spare * 1000));
        }
    }
    Leave();
    return 0;
}

void DesktopApp::Presented()
{
    LogFrames();
    if (shell.FramesPresented() != 1)
        return;
    firstFrameTime = std::chrono::steady_clock::now();
}

void DesktopApp::StartLate()
{
    startedLate = true;
    // Opened on a thread of its own: finding a sound server can take long.
    if (options.playSound)
        shell.Audio().Open();
    if (options.icon)
        window.SetIcon(options.icon);
}

void DesktopApp::LogFrames()
{
    if (!frameLog)
    {
        const char* path = std::getenv("CRATESWITCH_FRAME_LOG");
        if (!path || !*path)
            return;
        frameLog.reset(std::fopen(path, "w"));
        if (!frameLog)
            return;
    }
    std::fprintf(frameLog.get(), "%ld\n", shell.FramesPresented());
    // Flushed each time so that another process can read the count during the run.
    std::fflush(frameLog.get());
}

void DesktopApp::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        running = false;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        shell.Hide();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        shell.Show();
        break;
    case SDL_WINDOWEVENT:
        shell.HandleWindowEvent(event.window.event);
        break;
    default:
        shell.Input().Handle(event);
        break;
    }
}

void DesktopApp::Leave()
{
    shell.Leave();
    runtime.Loop().SetRenderer({});
}

} // namespace engine
