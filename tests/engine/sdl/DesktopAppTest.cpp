#include "engine/sdl/DesktopApp.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Writes down what the app tells the game, frame by frame.
class Recorder : public Cloneable<Recorder>
{
public:
    Recorder() = default;
    Recorder(const Recorder& other) = default;

    std::vector<std::string> events;
    std::vector<bool> splashFinished;
    std::vector<double> frameTimes;
    std::vector<int> touches;
    int quitAtFrame = -1;
    // Progress this frame's work reports, by frame number (from 1).
    std::map<int, std::vector<float>> progress;
    // Asks for every next frame, as something that changes by itself over time would.
    bool askFrames = false;
    // Window events the system sends during a frame, by frame number (from 1).
    std::map<int, std::vector<SDL_WindowEventID>> windowEvents;

protected:
    void OnFrame() override
    {
        Runtime& runtime = Runtime::Current();
        splashFinished.push_back(runtime.SplashFinished());
        frameTimes.push_back(runtime.GetTime().DeltaTime());
        touches.push_back(runtime.GetInput().TouchCount());
        events.push_back("frame");
        if (askFrames)
            runtime.Loop().RequestFrame();
        const int frame = static_cast<int>(splashFinished.size());
        for (float fraction : progress[frame])
            runtime.GetPlatform().ShowProgress(fraction);
        if (frame == quitAtFrame)
            runtime.GetPlatform().Quit();
        for (SDL_WindowEventID id : windowEvents[frame])
        {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = static_cast<Uint8>(id);
            SDL_PushEvent(&event);
        }
    }
    void OnPause() override { events.push_back("pause"); }
    void OnResume() override { events.push_back("resume"); }
    void OnQuit() override { events.push_back("quit"); }
};

std::vector<std::string> Without(const std::vector<std::string>& events, const std::string& dropped)
{
    std::vector<std::string> kept;
    for (const auto& event : events)
        if (event != dropped)
            kept.push_back(event);
    return kept;
}

// The app loop on SDL's offscreen video driver: a window that shows nowhere, so the whole loop
// runs without a display.
class DesktopAppTest : public ::testing::Test
{
protected:
    DesktopAppTest()
    {
        // The software renderer on a plain framebuffer: no GL driver is loaded, so nothing of one
        // lingers at exit for the leak checker.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        window = std::make_unique<SdlWindow>("Crate Switch");
        recorder = &runtime.World().Create("Recorder").Add<Recorder>();
        recorder->events.clear();
    }
    ~DesktopAppTest() override
    {
        for (const char* name :
             {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "SDL_AUDIODRIVER"})
            unsetenv(name);
    }

    void Run(long frames, bool splash = false,
             double progressAfter = DesktopApp::Options{}.progressAfterSeconds)
    {
        ASSERT_TRUE(window->IsOpen()) << window->Error();
        DesktopApp::Options options;
        options.progressAfterSeconds = progressAfter;
        options.progressEverySeconds = 0;
        options.exitAfterFrames = frames;
        options.showSplash = splash;
        options.playSound = false;
        DesktopApp app(runtime, *window, options);
        EXPECT_EQ(app.Run(), 0);
        presented = app.FramesPresented();
        cards = app.ProgressCardsPresented();
    }

    Runtime runtime;
    std::unique_ptr<SdlWindow> window;
    Recorder* recorder = nullptr;
    long presented = 0;
    long cards = 0;
};

TEST_F(DesktopAppTest, FrameTimesAreClampedForTheGameClock)
{
    EXPECT_EQ(DesktopApp::ClampFrame(1.0 / 60), 1.0 / 60);
    EXPECT_EQ(DesktopApp::ClampFrame(0.1), 0.1);
    EXPECT_EQ(DesktopApp::ClampFrame(2.5), DesktopApp::MAX_FRAME_SECONDS);
    EXPECT_EQ(DesktopApp::ClampFrame(-0.01), 0);
}

TEST_F(DesktopAppTest, PresentsTheFramesAskedForThenPausesAndQuits)
{
    Run(3);
    EXPECT_EQ(presented, 3);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"frame", "frame", "frame", "pause", "quit"}));
    for (double frame : recorder->frameTimes)
    {
        EXPECT_GT(frame, 0);
        // The game reads its frame time as a float.
        EXPECT_LE(frame, DesktopApp::MAX_FRAME_SECONDS + 1e-6);
    }
}

TEST_F(DesktopAppTest, SoundAndTheIconWaitForTheFirstFrameAndARunOfOneNeverStartsThem)
{
    ASSERT_TRUE(window->IsOpen()) << window->Error();
    // SDL's silent output: the device opens at once and no sound server is asked.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto icon = std::make_shared<Picture>();
    icon->width = icon->height = 4;
    icon->pixels.assign(16, 0xff8040ffu);
    for (long frames : {1L, 2L})
    {
        DesktopApp::Options options;
        options.exitAfterFrames = frames;
        options.showSplash = false;
        options.icon = icon;
        DesktopApp app(runtime, *window, options);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.StartedLate(), frames > 1) << frames << " frames";
    }
}

TEST_F(DesktopAppTest, TheGamesQuitEndsTheLoopAfterThatFrame)
{
    recorder->quitAtFrame = 2;
    Run(50);
    EXPECT_EQ(presented, 2);
    EXPECT_EQ(Without(recorder->events, "frame"), (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(DesktopAppTest, WindowEventsPauseAndResumeOnceEach)
{
    recorder->windowEvents[1] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED,
                                 SDL_WINDOWEVENT_FOCUS_GAINED};
    Run(2);
    // One pause for focus and minimising together, one resume; the way out pauses again.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"frame", "pause", "resume", "frame", "pause", "quit"}));
}

TEST_F(DesktopAppTest, APausedAppIsNotPausedAgainOnTheWayOut)
{
    recorder->windowEvents[1] = {SDL_WINDOWEVENT_FOCUS_LOST};
    Run(3);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"frame", "pause", "frame", "frame", "quit"}));
}

TEST_F(DesktopAppTest, NothingIsPausedBeforeTheFirstFrame)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    Run(1);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"frame", "pause", "quit"}));
}

TEST_F(DesktopAppTest, TheSplashHoldsTheFlagDownOverTheFirstFrames)
{
    Run(2, true);
    ASSERT_EQ(recorder->splashFinished.size(), 2u);
    EXPECT_FALSE(recorder->splashFinished[0]);
    EXPECT_FALSE(recorder->splashFinished[1]);
}

TEST_F(DesktopAppTest, WithoutTheSplashTheFlagIsUpFromTheStart)
{
    Run(1);
    ASSERT_EQ(recorder->splashFinished.size(), 1u);
    EXPECT_TRUE(recorder->splashFinished[0]);
}

TEST_F(DesktopAppTest, AClickOnTheCanvasIsATouch)
{
    ASSERT_TRUE(window->IsOpen());
    const Vec2 size = window->SizeInPoints();
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(size.x / 2);
    event.button.y = static_cast<int>(size.y / 2);
    SDL_PushEvent(&event);
    Run(1);
    ASSERT_EQ(recorder->touches.size(), 1u);
    EXPECT_EQ(recorder->touches[0], 1);
}

// Work that reports its progress inside a frame shows the loading card at each report until it
// says it is done, once it has lasted long enough; the frames themselves are counted as ever.
TEST_F(DesktopAppTest, LongWorkInsideAFrameShowsTheLoadingCard)
{
    recorder->progress[2] = {0, 0.25f, 0.75f, 1};
    recorder->progress[3] = {1};
    Run(4, false, 0);
    EXPECT_EQ(presented, 4);
    EXPECT_EQ(cards, 3);
}

TEST_F(DesktopAppTest, ShortWorkNeverFlashesTheLoadingCard)
{
    recorder->progress[2] = {0, 0.5f, 1};
    Run(3, false, 60);
    EXPECT_EQ(presented, 3);
    EXPECT_EQ(cards, 0);
}

TEST_F(DesktopAppTest, AnUnchangedScreenIsPresentedOnce)
{
    recorder->askFrames = true;
    recorder->quitAtFrame = 6;
    Run(0);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "frame"), 6);
}

TEST_F(DesktopAppTest, AnExposedWindowIsPresentedAgain)
{
    recorder->askFrames = true;
    recorder->quitAtFrame = 6;
    recorder->windowEvents[3] = {SDL_WINDOWEVENT_EXPOSED};
    Run(0);
    EXPECT_EQ(presented, 2);
}

} // namespace
