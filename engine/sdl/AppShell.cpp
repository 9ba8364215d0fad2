#include "engine/sdl/AppShell.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
double Seconds()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

AppShell::AppShell(Runtime& runtime, SdlWindow& window)
    : runtime(runtime), window(window), renderer(window.Renderer()), input(runtime.GetInput()),
      splash(runtime.Pictures().Find("logo")), progressCard(runtime.Pictures().Find("logo"))
{
    // Touches arrive as touches; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

AppShell::~AppShell()
{
    runtime.GetPlatform().SetProgressView({});
    audio.Close();
    runtime.Loop().SetRenderer({});
}

AppShell::FrameTime AppShell::AfterRest(double elapsedSeconds)
{
    const double seconds = std::clamp(elapsedSeconds, 0.0, MAX_REST_SECONDS + MAX_FRAME_SECONDS);
    const int fixedSteps = static_cast<int>(std::ceil(seconds / Time::FIXED_STEP)) + 1;
    return {seconds, std::max(fixedSteps, FrameLoop::MAX_FIXED_STEPS_PER_FRAME)};
}

void AppShell::Attach(bool drawOnlyChanges)
{
    runtime.Loop().SetRenderer([this] { Render(); });
    runtime.GetPlatform().SetProgressView([this](float fraction) { ShowProgress(fraction); });
    renderer.SetDrawOnlyChanges(drawOnlyChanges);
}

void AppShell::SetProgressPacing(double after, double every)
{
    progressAfter = after;
    progressEvery = every;
}

void AppShell::ShowProgress(float fraction)
{
    const double now = Seconds();
    if (progressSince < 0)
        progressSince = now;
    const bool done = !(fraction < 1);
    const bool due =
        now - progressSince >= progressAfter && (progressShown < 0 || now - progressShown >= progressEvery);
    if (done)
    {
        // The frame that follows draws the screen whole again.
        if (progressShown >= 0)
            renderer.Invalidate();
        progressSince = progressShown = -1;
        return;
    }
    if (!due || hidden)
        return;
    renderer.BeginFrame(runtime.Ui().CanvasSize());
    progressCard.Draw(renderer, fraction);
    renderer.EndFrame();
    SDL_RenderPresent(window.Renderer());
    renderer.Invalidate();
    progressShown = now;
    ++progressCardsPresented;
    // The window keeps answering the system while the work goes on; what came waits in the queue
    // for the loop.
    SDL_PumpEvents();
}

void AppShell::UpdateView()
{
    const Vec2 points = window.SizeInPoints(), pixels = window.SizeInPixels();
    // The canvas takes the window's shape; the screens lay themselves out again when it changes.
    runtime.Ui().FitCanvasTo(pixels.x, pixels.y);
    input.SetView(Letterbox(pixels.x, pixels.y, runtime.Ui().CanvasSize()),
                  points.x > 0 ? pixels.x / points.x : 1);
    // Looking for controllers takes a moment the first frame should not wait for.
    if (framesPresented > 0 && !gamepadsAsked)
    {
        gamepadsAsked = true;
        input.Gamepads().Open();
    }
}

void AppShell::HandleWindowEvent(int windowEvent)
{
    switch (windowEvent)
    {
    case SDL_WINDOWEVENT_EXPOSED:
        // What was on screen may be gone: the next frame is drawn whole.
        renderer.Invalidate();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        renderer.Invalidate();
        window.NoteWindowed();
        break;
    case SDL_WINDOWEVENT_MOVED:
        window.NoteWindowed();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Hide();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        Show();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys and fingers let go while another window has the keyboard never come back up here.
        input.ReleaseAll();
        Pause();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!hidden)
            Resume();
        break;
    default:
        break;
    }
}

void AppShell::Hide()
{
    hidden = true;
    input.ReleaseAll();
    Pause();
}

void AppShell::Show()
{
    hidden = false;
    renderer.Invalidate();
    Resume();
}

bool AppShell::PresentDrawn()
{
    if (!drewFrame)
        return false;
    drewFrame = false;
    SDL_RenderPresent(window.Renderer());
    ++framesPresented;
    return true;
}

bool AppShell::WantsFrames() const
{
    return !runtime.SplashFinished() || runtime.GetInput().AnyHeld() || runtime.Loop().WantsNextFrame();
}

double AppShell::RestSeconds() const
{
    double rest = MAX_REST_SECONDS;
    // Game time stood at its present value at the start of the last frame.
    if (const auto due = runtime.Loop().NextDueTime())
        rest = std::min(rest, *due - runtime.GetTime().Now());
    return rest;
}

void AppShell::Leave()
{
    Pause();
    runtime.Loop().NotifyQuit();
    audio.Close();
}

void AppShell::Render()
{
    // Work that reported progress inside this frame is over, whether it said so or not.
    progressSince = progressShown = -1;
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
    // A new screen is up: pictures only the old one drew are freed once the new one is drawn.
    if (runtime.Scenes().LoadCount() != drawnLoadCount)
    {
        drawnLoadCount = runtime.Scenes().LoadCount();
        renderer.DropUnusedPictures();
    }
    // The board's camera may be framed by the layout.
    runtime.Ui().ApplyLayouts();
    renderer.BeginFrame(runtime.Ui().CanvasSize());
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

void AppShell::Pause()
{
    if (paused || framesPresented == 0)
        return;
    paused = true;
    runtime.Loop().NotifyPause();
}

void AppShell::Resume()
{
    if (!paused || framesPresented == 0)
        return;
    paused = false;
    runtime.Loop().NotifyResume();
}

} // namespace engine
