#include "engine/web/BrowserApp.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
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

BrowserApp::BrowserApp(Runtime& runtime, SdlWindow& window) : runtime(runtime), shell(runtime, window)
{
    // On a phone taller or wider than the game, the bars beside it, the page around it and the
    // browser's bars (web/page) are all the shade the game is drawn on, so the game has one edge.
    shell.Renderer().SetBarColor(shell.Renderer().CanvasColor());
}

BrowserApp::~BrowserApp() = default;

double BrowserApp::Seconds() const
{
    return emscripten_get_now() / 1000.0;
}

void BrowserApp::Start()
{
    runtime.SetSplashFinished(false);
    shell.Attach(true);
    running = true;
    // 0 frames a second: the browser's own animation frames, which also stop while the page is hidden.
    emscripten_set_main_loop_arg(&RunFrame, this, 0, 0);
}

void BrowserApp::Frame()
{
    if (!running)
        return;
    shell.UpdateView();
    bool anyEvent = false;
    SDL_Event event;
    while (running && SDL_PollEvent(&event))
    {
        anyEvent = true;
        HandleEvent(event);
    }
    shell.Audio().Poll();
    if (!running)
        return;
    const double now = Seconds();
    if (shell.Hidden())
    {
        // Game time stands still while nobody can see the game.
        lastFrame = now;
        return;
    }
    // lastFrame is not moved on this path, so the skipped time adds up and is handed over when the
    // rest ends.
    if (!anyEvent && resting && now - lastFrame < shell.RestSeconds())
        return;
    // lastFrame is negative until a first visible or hidden frame sets it, hence the fixed 1/60
    // second. Later gaps are cut to the shell's longest frame.
    AppShell::FrameTime frame{lastFrame < 0 ? FIRST_FRAME_SECONDS
                                            : std::clamp(now - lastFrame, 0.0, AppShell::MAX_FRAME_SECONDS),
                              FrameLoop::MAX_FIXED_STEPS_PER_FRAME};
    // After a rest the clamped time would lose play time, so the whole gap is converted instead.
    // resting is set only after a frame has run, so lastFrame is valid here.
    if (resting)
        frame = AppShell::AfterRest(now - lastFrame);
    lastFrame = now;
    runtime.Loop().RunFrame(frame.seconds, frame.fixedSteps);
    gameSeconds += frame.seconds;
    const bool presented = shell.PresentDrawn();
    if (presented && shell.FramesPresented() == 1)
        TellPage("first-frame");
    resting = !presented && !shell.WantsFrames();
    if (runtime.GetPlatform().QuitRequested())
        Leave();
}

// Both halves of the key press are queued, so Escape takes the ordinary event path at a later poll
// and is not left held down.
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
        shell.HandleWindowEvent(event.window.event);
        return;
    case SDL_FINGERDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_KEYDOWN:
        // Browsers let a page make sound only once the player has touched it.
        if (!touched)
        {
            touched = true;
            shell.Audio().Open();
        }
        break;
    default:
        break;
    }
    // The event that opened the sound reaches the input as well, so the first tap also plays.
    shell.Input().Handle(event);
}

void BrowserApp::Leave()
{
    shell.Leave();
    running = false;
    emscripten_cancel_main_loop();
    TellPage("quit");
}

} // namespace engine
