#include "engine/web/BrowserApp.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <emscripten.h>

namespace engine
{

namespace
{
void RunFrame(void* app)
{
    static_cast<BrowserApp*>(app)->Frame();
}

// The page hears of the first frame (its loading bar goes) and of the game's end.
void TellPage(const char* what)
{
    EM_ASM(
        {
            if (Module.onGameEvent)
                Module.onGameEvent(UTF8ToString($0));
        },
        what);
}
} // namespace

BrowserApp::BrowserApp(Runtime& runtime, SdlWindow& window)
    : runtime(runtime), window(window), renderer(window.Renderer()), input(runtime.GetInput()),
      splash(runtime.Pictures().Find("logo"))
{
    // Touches arrive as touches; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

BrowserApp::~BrowserApp()
{
    audio.Close();
    runtime.Loop().SetRenderer({});
}

double BrowserApp::Seconds() const
{
    return emscripten_get_now() / 1000.0;
}

void BrowserApp::Start()
{
    runtime.SetSplashFinished(false);
    runtime.Loop().SetRenderer([this] { Render(); });
    renderer.SetDrawOnlyChanges(true);
    running = true;
    // 0 frames a second: the browser's own animation frames, which also stop while the page is hidden.
    emscripten_set_main_loop_arg(&RunFrame, this, 0, 0);
}

void BrowserApp::Frame()
{
    if (!running)
        return;
    const Vec2 points = window.SizeInPoints(), pixels = window.SizeInPixels();
    input.SetView(Letterbox(pixels.x, pixels.y), points.x > 0 ? pixels.x / points.x : 1);
    bool anyEvent = false;
    SDL_Event event;
    while (running && SDL_PollEvent(&event))
    {
        anyEvent = true;
        HandleEvent(event);
    }
    audio.Poll();
    if (!running)
        return;
    const double now = Seconds();
    if (hidden)
    {
        // Game time stands still while nobody can see the game.
        lastFrame = now;
        return;
    }
    if (!anyEvent && StillResting(now))
        return;
    double frame = lastFrame < 0 ? FIRST_FRAME_SECONDS : std::clamp(now - lastFrame, 0.0, MAX_FRAME_SECONDS);
    int fixedSteps = FrameLoop::MAX_FIXED_STEPS_PER_FRAME;
    if (resting)
    {
        // The rest is carried into this frame whole, fixed steps and all.
        frame = std::clamp(now - lastFrame, 0.0, MAX_REST_SECONDS + MAX_FRAME_SECONDS);
        fixedSteps = std::max(fixedSteps, static_cast<int>(std::ceil(frame / Time::FIXED_STEP)) + 1);
    }
    lastFrame = now;
    drewFrame = false;
    runtime.Loop().RunFrame(frame, fixedSteps);
    gameSeconds += frame;
    if (drewFrame)
    {
        SDL_RenderPresent(window.Renderer());
        if (++framesPresented == 1)
            TellPage("first-frame");
    }
    resting = !drewFrame && !WantsFrames();
    if (runtime.GetPlatform().QuitRequested())
        Leave();
}

bool BrowserApp::WantsFrames() const
{
    return !runtime.SplashFinished() || runtime.GetInput().AnyHeld() || runtime.Loop().WantsNextFrame();
}

bool BrowserApp::StillResting(double now) const
{
    if (!resting)
        return false;
    double rest = MAX_REST_SECONDS;
    // Game time stood at its present value at the start of the last frame.
    if (const auto due = runtime.Loop().NextDueTime())
        rest = std::min(rest, *due - runtime.GetTime().Now());
    return now - lastFrame < rest;
}

void BrowserApp::Render()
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
    // Under the opaque splash the very first frame need not draw the screen: it shows sooner.
    if (opacity < 1 || framesPresented > 0)
    {
        renderer.DrawWorld(runtime.World());
        renderer.DrawWidgets(runtime.Ui());
    }
    splash.Draw(renderer, opacity);
    drewFrame = renderer.EndFrame();
}

void BrowserApp::Back()
{
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.state = SDL_PRESSED;
    press.key.keysym.sym = SDLK_ESCAPE;
    press.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&press);
    SDL_Event letGo = press;
    letGo.type = SDL_KEYUP;
    letGo.key.state = SDL_RELEASED;
    SDL_PushEvent(&letGo);
}

void BrowserApp::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        return;
    case SDL_FINGERDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_KEYDOWN:
        // Browsers let a page make sound only once the player has touched it.
        if (!touched)
        {
            touched = true;
            audio.Open();
        }
        break;
    default:
        break;
    }
    input.Handle(event);
}

void BrowserApp::HandleWindowEvent(int windowEvent)
{
    switch (windowEvent)
    {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // What was on screen may be gone: the next frame is drawn whole.
        renderer.Invalidate();
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        hidden = true;
        input.ReleaseAll();
        Pause();
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden = false;
        renderer.Invalidate();
        Resume();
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

void BrowserApp::Pause()
{
    // Before the first frame no component has started, so nobody could hear it.
    if (paused || framesPresented == 0)
        return;
    paused = true;
    runtime.Loop().NotifyPause();
}

void BrowserApp::Resume()
{
    if (!paused || framesPresented == 0)
        return;
    paused = false;
    runtime.Loop().NotifyResume();
}

void BrowserApp::Leave()
{
    Pause();
    runtime.Loop().NotifyQuit();
    audio.Close();
    running = false;
    emscripten_cancel_main_loop();
    TellPage("quit");
}

} // namespace engine
