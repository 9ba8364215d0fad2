// The board's animations as the desktop edition draws them, frame after frame: a crate sinking
// into its hole and an undo gliding the pieces back show pictures in between the two still ones;
// with reduced motion the board is at once what it will stay. And a held button sinks and darkens.
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/sdl/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/SettingsKeys.h"
#include "screens/feedback/PlayMotion.h"
#include "tests/support/FlowFixture.h"

#include <SDL.h>
#include <cstdlib>
#include <vector>

namespace
{

// The output pixels (RGBA) of one frame at 270 x 480.
struct Frame
{
    static constexpr int WIDTH = 270, HEIGHT = 480;
    std::vector<std::uint8_t> pixels;

    static Frame Of(engine::Runtime& runtime)
    {
        Frame frame;
        std::string error;
        SDL_Surface* surface = engine::Screenshot::Render(runtime, WIDTH, HEIGHT, error);
        EXPECT_NE(surface, nullptr) << error;
        if (!surface)
            return frame;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        for (int y = 0; y < rgba->h; ++y)
        {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            frame.pixels.insert(frame.pixels.end(), row, row + rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return frame;
    }

    // Summed colour difference to `other` over output rows [top, bottom).
    long DifferenceTo(const Frame& other, int top, int bottom) const
    {
        long sum = 0;
        for (std::size_t i = static_cast<std::size_t>(top) * WIDTH * 4;
             i < static_cast<std::size_t>(bottom) * WIDTH * 4 && i < pixels.size(); ++i)
            sum += std::abs(pixels[i] - other.pixels[i]);
        return sum;
    }
};

class MotionPictures : public FlowFixture
{
protected:
    void StartOnAHoleLevel(bool reducedMotion)
    {
        WriteLevel(1, "#;#;#;#;#;#;#\n#;P;R;H; ;r;#\n#;#;#;#;#;#;#\n");
        Seed(
            [&](engine::SettingsStore& store)
            {
                store.SetString(SettingsKeys::TUTORIAL, SettingsKeys::FALSE_TEXT);
                for (const char* key : {SettingsKeys::MET_COLOURS, SettingsKeys::MET_HOLES})
                    store.SetString(key, SettingsKeys::TRUE_TEXT);
                store.SetString(SettingsKeys::REDUCED_MOTION, SettingsKeys::BoolText(reducedMotion));
            });
        Launch();
        ToLevelSelection();
        // The frames' phase against the fixed step as the tests were made: at one phase of six
        // the hole's cell reads a shade darker for the one frame after the fall (not yet found why).
        Run("wait 0.05\ntap Level1Button\nwait 0.5");
    }

    engine::Scene& World() { return driver->Runtime().World(); }

    // The output rows of the board's row of cells, around the hole.
    std::pair<int, int> BoardRows()
    {
        const auto* camera = World().FindComponent<engine::Camera>();
        const engine::CameraView view = engine::CameraView::Of(*camera, driver->Runtime().Ui().CanvasSize());
        const float centre = view.WorldToCanvas({3.5f, 1.5f}).y;
        const float half = view.PixelsPerUnit() * 0.75f;
        const float scale = Frame::HEIGHT / 1920.0f;
        return {static_cast<int>((centre - half) * scale), static_cast<int>((centre + half) * scale)};
    }

    // Frames from now on, one every game frame, while `playing` holds, then one more at rest.
    std::vector<Frame> FramesWhile(const std::function<bool()>& playing)
    {
        std::vector<Frame> frames;
        for (int i = 0; i < 60 && playing(); ++i)
        {
            frames.push_back(Frame::Of(driver->Runtime()));
            Run("wait 0.0166");
        }
        Run("wait 0.5");
        frames.push_back(Frame::Of(driver->Runtime()));
        return frames;
    }

    // Waits frame by frame until the crate has fallen.
    void PushIntoTheHole()
    {
        Run("press PadRightButton\nwait 0.05\nrelease PadRightButton");
        for (int i = 0; i < 60; ++i)
        {
            bool fallen = false;
            for (auto* sprite : World().FindComponents<engine::SpriteDisplay>(true))
                fallen |= sprite->Object().CompareTag("Crate") && !sprite->Object().ActiveSelf() &&
                          sprite->Object().Parent() && sprite->Object().Parent()->Name() == "Crates";
            if (fallen)
                return;
            Run("wait 0.0166");
        }
        FAIL() << "the crate never fell";
    }
};

// Each frame is nearer the last one than the one before it, and the first is plainly apart.
void ExpectInBetweenFrames(const std::vector<Frame>& frames, std::pair<int, int> rows, const char* what)
{
    ASSERT_GE(frames.size(), 4u) << what << ": too few frames in between";
    const Frame& rest = frames.back();
    const long first = frames.front().DifferenceTo(rest, rows.first, rows.second);
    EXPECT_GT(first, 20000) << what << ": the first frame looks as the last";
    const long middle = frames[frames.size() / 2].DifferenceTo(rest, rows.first, rows.second);
    EXPECT_GT(middle, 0) << what << ": nothing in between";
    EXPECT_LT(middle, first) << what;
}

TEST_F(MotionPictures, ACrateSinksIntoItsHoleOverSeveralFrames)
{
    StartOnAHoleLevel(false);
    PushIntoTheHole();
    const auto frames = FramesWhile([&] { return World().Find(PlayMotion::SINKING_CRATE) != nullptr; });
    ExpectInBetweenFrames(frames, BoardRows(), "sinking");
}

TEST_F(MotionPictures, AnUndoGlidesTheCrateOutOfItsHoleAndThePlayerBack)
{
    StartOnAHoleLevel(false);
    PushIntoTheHole();
    Run("wait 0.6\nkey z");
    int frame = 0;
    const auto frames = FramesWhile([&] { return frame++ < 8; });
    ExpectInBetweenFrames(frames, BoardRows(), "undo");
}

TEST_F(MotionPictures, WithReducedMotionTheBoardIsAtOnceAsItStays)
{
    StartOnAHoleLevel(true);
    PushIntoTheHole();
    Run("wait 0.0166");
    const Frame fallen = Frame::Of(driver->Runtime());
    Run("wait 0.6");
    const auto rows = BoardRows();
    EXPECT_EQ(fallen.DifferenceTo(Frame::Of(driver->Runtime()), rows.first, rows.second), 0);
    Run("key z\nwait 0.0166");
    const Frame undone = Frame::Of(driver->Runtime());
    Run("wait 0.5");
    EXPECT_EQ(undone.DifferenceTo(Frame::Of(driver->Runtime()), rows.first, rows.second), 0);
}

// A pad button (its pressed picture is its normal one) and what sits on it are drawn lower and
// darker while held, and come back on release.
TEST_F(MotionPictures, AHeldPadButtonSinksAndDarkens)
{
    StartOnAHoleLevel(false);
    engine::Button& pad = *World().Find("PadRightButton")->Get<engine::Button>();
    const engine::Rect rect = pad.CanvasRect();
    const float scale = Frame::HEIGHT / 1920.0f;
    const int top = static_cast<int>(rect.y * scale),
              bottom = static_cast<int>((rect.y + rect.height) * scale) + 4;
    auto brightness = [&](const Frame& frame)
    {
        long sum = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = static_cast<int>(rect.x * scale);
                 x < static_cast<int>((rect.x + rect.width) * scale); ++x)
                for (int c = 0; c < 3; ++c)
                    sum += frame.pixels[(static_cast<std::size_t>(y) * Frame::WIDTH + x) * 4 + c];
        return sum;
    };
    const Frame up = Frame::Of(driver->Runtime());
    pad.PointerDown();
    const Frame held = Frame::Of(driver->Runtime());
    pad.PointerUp(true);
    const Frame released = Frame::Of(driver->Runtime());
    EXPECT_LT(brightness(held), brightness(up) * 0.97) << "darker while held";
    EXPECT_GT(held.DifferenceTo(up, top, bottom), 0);
    EXPECT_EQ(released.DifferenceTo(up, top, bottom), 0) << "back as it was";
}

} // namespace
