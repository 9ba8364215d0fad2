#pragma once

#include "engine/sdl/ProgressCard.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SplashScreen.h"
#include "engine/sdl/render/SceneRenderer.h"

namespace engine
{

class Runtime;
class SdlWindow;

// What the desktop's and the browser's main loops share around a runtime: the renderer, input,
// sound and splash; pausing when the game goes out of sight or loses focus; drawing one frame under
// the start-up splash; and when a resting loop must wake. The loops keep their own timing.
// Hiding (minimised, sent to the background, another tab) pauses the game once and stops its time;
// showing it again resumes once; losing and regaining focus pause and resume without stopping time.
// Nothing is paused before the first frame, as no component has started to hear it.
// The runtime and the window must outlive the shell.
class AppShell
{
public:
    // The longest rest between two frames: what a component only looks at in its frame hook is
    // seen at most this late while nothing moves.
    static constexpr double MAX_REST_SECONDS = 0.25;
    // The longest frame the game's clock takes from the wall clock while frames follow each other.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    struct FrameTime
    {
        double seconds;
        int fixedSteps;
    };
    // A frame after a rest carries the whole rest, with room for all its fixed steps, so game time
    // runs as if every frame had been drawn.
    static FrameTime AfterRest(double elapsedSeconds);

    AppShell(Runtime& runtime, SdlWindow& window);
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // Installs the frame loop's render step; a frame that would look as the last one is drawn anyway
    // unless `drawOnlyChanges`.
    void Attach(bool drawOnlyChanges);
    // Gives the canvas the window's shape and tells input where it lies in the window now; once a
    // frame is on show, also starts looking for game controllers.
    void UpdateView();
    void HandleWindowEvent(int windowEvent);
    void Hide();
    void Show();
    bool Hidden() const { return hidden; }
    // Presents what the last frame drew, if it drew; true when a frame was presented.
    bool PresentDrawn();
    long FramesPresented() const { return framesPresented; }
    // Loading cards presented while work reported its progress inside a frame (not frames).
    long ProgressCardsPresented() const { return progressCardsPresented; }
    // A piece of work that reports progress shows the loading card once it has lasted `after`
    // seconds, then at most every `every` seconds, so that a short one never flashes it.
    static constexpr double PROGRESS_AFTER_SECONDS = 0.12;
    static constexpr double PROGRESS_EVERY_SECONDS = 1.0 / 30.0;
    void SetProgressPacing(double after, double every);
    // Whether the next frame must follow at the display's pace rather than after a rest.
    bool WantsFrames() const;
    // How long the loop may rest after the frame that began at game time's present value.
    double RestSeconds() const;
    // Pauses if not paused yet, then tells the components the app quits and closes the sound.
    void Leave();

    SceneRenderer& Renderer() { return renderer; }
    SdlInput& Input() { return input; }
    SdlAudio& Audio() { return audio; }
    const SdlAudio& Audio() const { return audio; }

private:
    void Render();
    // The platform's progress view: the loading card, drawn and presented at once.
    void ShowProgress(float fraction);
    void Pause();
    void Resume();

    Runtime& runtime;
    SdlWindow& window;
    SceneRenderer renderer;
    SdlInput input;
    SdlAudio audio;
    SplashScreen splash;
    double splashStart = -1;
    // The screen load count at the latest frame drawn.
    int drawnLoadCount = 0;
    bool paused = false;
    bool hidden = false;
    bool drewFrame = false;
    bool gamepadsAsked = false;
    long framesPresented = 0;
    ProgressCard progressCard;
    double progressAfter = PROGRESS_AFTER_SECONDS;
    double progressEvery = PROGRESS_EVERY_SECONDS;
    // When the work now reporting began, and when its card was last presented (-1: not yet).
    double progressSince = -1;
    double progressShown = -1;
    long progressCardsPresented = 0;
};

} // namespace engine
