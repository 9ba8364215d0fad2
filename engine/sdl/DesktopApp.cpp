#include "engine/sdl/DesktopApp.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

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
    : runtime(runtime), window(window), options(options), renderer(window.Renderer()),
      input(runtime.GetInput()), splash(runtime.Pictures().Find("logo"))
{
    // Touches arrive as touches; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

DesktopApp::~DesktopApp()
{
    audio.Close();
    runtime.Loop().SetRenderer({});
}

double DesktopApp::ClampFrame(double seconds)
{
    return std::clamp(seconds, 0.0, MAX_FRAME_SECONDS);
}

double DesktopApp::Seconds() const
{
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool DesktopApp::WantsFrames() const
{
    return !runtime.SplashFinished() || runtime.GetInput().AnyHeld() || runtime.Loop().WantsNextFrame();
}

void DesktopApp::Rest(double lastFrame)
{
    double rest = MAX_REST_SECONDS;
    // Game time stood at its present value at the start of the last frame.
    if (const auto due = runtime.Loop().NextDueTime())
        rest = std::min(rest, *due - runtime.GetTime().Now());
    const double left = lastFrame + rest - Seconds();
    if (left <= 0.001)
        return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000))))
        HandleEvent(event);
}

int DesktopApp::Run()
{
    startTicks = SDL_GetPerformanceCounter();
    runtime.SetSplashFinished(!options.showSplash);
    runtime.Loop().SetRenderer([this] { Render(); });
    // A run that counts its frames draws every one of them.
    renderer.SetDrawOnlyChanges(options.exitAfterFrames == 0);
    running = true;
    double lastFrame = Seconds();
    bool firstFrame = true;
    bool resting = false;
    while (running)
    {
        SDL_Event event;
        if (minimised && SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS))
            HandleEvent(event);
        else if (!minimised && resting)
            Rest(lastFrame);
        const Vec2 points = window.SizeInPoints(), pixels = window.SizeInPixels();
        input.SetView(Letterbox(pixels.x, pixels.y), points.x > 0 ? pixels.x / points.x : 1);
        while (running && SDL_PollEvent(&event))
            HandleEvent(event);
        audio.Poll();
        if (!running)
            break;
        const double frameStart = Seconds();
        if (minimised)
        {
            // Game time stands still while nobody can see the game.
            lastFrame = frameStart;
            continue;
        }
        double frame = firstFrame ? PACED_FRAME_SECONDS : ClampFrame(frameStart - lastFrame);
        int fixedSteps = FrameLoop::MAX_FIXED_STEPS_PER_FRAME;
        if (resting)
        {
            // The rest is carried into this frame whole, fixed steps and all.
            frame = std::clamp(frameStart - lastFrame, 0.0, MAX_REST_SECONDS + MAX_FRAME_SECONDS);
            fixedSteps = static_cast<int>(std::ceil(frame / Time::FIXED_STEP)) + 1;
        }
        lastFrame = frameStart;
        drewFrame = false;
        runtime.Loop().RunFrame(frame, std::max(fixedSteps, FrameLoop::MAX_FIXED_STEPS_PER_FRAME));
        if (drewFrame)
        {
            SDL_RenderPresent(window.Renderer());
            ++framesPresented;
            LogFrames();
            if (framesPresented == 1)
            {
                firstFrameTime = std::chrono::steady_clock::now();
                if (options.playSound)
                    audio.Open();
            }
        }
        firstFrame = false;
        if (runtime.GetPlatform().QuitRequested())
            running = false;
        if (options.exitAfterFrames > 0 && framesPresented >= options.exitAfterFrames)
            running = false;
        resting = !drewFrame && !WantsFrames();
        // Presenting need not wait for the display (some report a vsync they do not keep), so the
        // loop keeps its own pace.
        if (running && !resting)
        {
            const double spare = PACED_FRAME_SECONDS - (Seconds() - frameStart);
            if (spare > 0.001)
                SDL_Delay(static_cast<Uint32>(spare * 1000));
        }
    }
    Leave();
    return 0;
}

void DesktopApp::Render()
{
    const double now = Seconds();
    if (splashStart < 0)
        splashStart = now;
    float opacity = 0;
    if (!runtime.SplashFinished())
    {
        opacity = SplashScreen::Opacity(now - splashStart);
        if (SplashScreen::Finished(now - splashStart))
            runtime.SetSplashFinished(true);
    }
    renderer.BeginFrame();
    // Under the opaque splash the very first frame need not draw the screen: it shows sooner, and
    // the screen's textures are made in the frames that follow, still under the splash.
    if (opacity < 1 || framesPresented > 0)
    {
        renderer.DrawWorld(runtime.World());
        renderer.DrawWidgets(runtime.Ui());
    }
    splash.Draw(renderer, opacity);
    drewFrame = renderer.EndFrame();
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
    std::fprintf(frameLog.get(), "%ld\n", framesPresented);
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
        minimised = true;
        input.ReleaseAll();
        Pause();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        minimised = false;
        Resume();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    default:
        input.Handle(event);
        break;
    }
}

void DesktopApp::HandleWindowEvent(int windowEvent)
{
    switch (windowEvent)
    {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // What was on screen may be gone: the next frame is drawn whole.
        renderer.Invalidate();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        input.ReleaseAll();
        Pause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        minimised = false;
        Resume();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys and buttons let go while another window has the keyboard never come back up here.
        input.ReleaseAll();
        Pause();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!minimised)
            Resume();
        break;
    default:
        break;
    }
}

void DesktopApp::Pause()
{
    // Before the first frame no component has started, so nobody could hear it.
    if (paused || framesPresented == 0)
        return;
    paused = true;
    runtime.Loop().NotifyPause();
}

void DesktopApp::Resume()
{
    if (!paused || framesPresented == 0)
        return;
    paused = false;
    runtime.Loop().NotifyResume();
}

void DesktopApp::Leave()
{
    Pause();
    runtime.Loop().NotifyQuit();
    audio.Close();
    runtime.Loop().SetRenderer({});
}

} // namespace engine
