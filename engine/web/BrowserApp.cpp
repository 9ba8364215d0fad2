#include "engine/web/BrowserApp.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"

#include <SDL.h>
#include <algorithm>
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
    SDL_Event event;
    while (running && SDL_PollEvent(&event))
        HandleEvent(event);
    audio.Poll();
    const double now = Seconds();
    if (hidden)
    {
        // Game time stands still while nobody can see the game.
        lastFrame = now;
        return;
    }
    const double frame =
        lastFrame < 0 ? FIRST_FRAME_SECONDS : std::clamp(now - lastFrame, 0.0, MAX_FRAME_SECONDS);
    lastFrame = now;
    runtime.Loop().RunFrame(frame);
    gameSeconds += frame;
    SDL_RenderPresent(window.Renderer());
    if (++framesPresented == 1)
        TellPage("first-frame");
    if (runtime.GetPlatform().QuitRequested())
        Leave();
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
    renderer.EndFrame();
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
    case SDL_WINDOWEVENT_HIDDEN:
        hidden = true;
        input.ReleaseAll();
        Pause();
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden = false;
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
