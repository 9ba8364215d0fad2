// Swipes from finger 0: distance, time, the dominant axis, one per touch, and touches that begin
// on a widget, on the engine alone with the fixed clock.
#include "engine/input/SwipeDetector.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Checks swipe recognition by playing finger movements through a headless runner and comparing the
// directions reported. The fixture adds one detector whose four handlers append a word to a shared
// list, and Drag plays a whole touch, one position per frame, from press to lift. A table of cases
// varies direction, distance and duration, while the single tests cover the moment a swipe fires,
// repeated touches, other fingers and widgets under the finger.
class SwipeDetectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& detector = runtime.World().Create("Swipes").Add<SwipeDetector>();
        detector.OnSwipeUp([this] { swipes.push_back("up"); });
        detector.OnSwipeDown([this] { swipes.push_back("down"); });
        detector.OnSwipeLeft([this] { swipes.push_back("left"); });
        detector.OnSwipeRight([this] { swipes.push_back("right"); });
        runner.Step();
    }

    // A drag from `from` by `by` over `frames` frames, then the finger lifts.
    void Drag(Vec2 from, Vec2 by, int frames, int finger = 0)
    {
        // The press gets a frame of its own, so the touch begins exactly at the starting point.
        runner.FingerDown(from, finger);
        runner.Step();
        for (int i = 1; i <= frames; ++i)
        {
            // The cast keeps the division from being done in whole numbers, which would give 0
            // until the last frame. For 100 pixels over 36 frames each step is about 2.8 pixels,
            // and the last lands on the full distance.
            runner.FingerMove(from + by * (static_cast<float>(i) / frames), finger);
            runner.Step();
        }
        runner.FingerUp(from + by, finger);
        // Ends the touch, so a following Drag with the same finger begins a new one.
        runner.Step();
    }

    Runtime runtime;
    HeadlessRunner runner{runtime};
    std::vector<std::string> swipes;
};

struct DragCase
{
    // Becomes part of the GoogleTest name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Positive y points down the screen, so an upward drag has a negative y.
    Vec2 by;
    int frames;
    std::vector<std::string> expected;
};

class SwipeDrags : public SwipeDetectorTest, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(SwipeDrags, GiveTheExpectedSwipes)
{
    const DragCase& c = GetParam();
    // Starting mid-canvas leaves room both ways. A drag by (120,-200) is up because 200 exceeds
    // 120, and 900 pixels over 9 frames pass the distance on the first move yet give one swipe.
    Drag({540, 960}, c.by, c.frames);
    EXPECT_EQ(swipes, c.expected);
}

// 60 frames a second. A swipe must cover 90 pixels within 0.6 s: 100 pixels over 36 frames get
// there in 33 frames, over 60 frames only in 54.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeDrags,
                         ::testing::Values(DragCase{"UpTheScreenIsUp", {0, -200}, 3, {"up"}},
                                           DragCase{"DownTheScreenIsDown", {0, 200}, 3, {"down"}},
                                           DragCase{"Left", {-200, 0}, 3, {"left"}},
                                           DragCase{"Right", {200, 0}, 3, {"right"}},
                                           DragCase{"DominantAxisWins", {120, -200}, 3, {"up"}},
                                           DragCase{"ExactlyTheDistanceCounts", {90, 0}, 1, {"right"}},
                                           DragCase{"ShortDragIsNoSwipe", {89, 0}, 3, {}},
                                           DragCase{"WithinTheTimeCounts", {100, 0}, 36, {"right"}},
                                           DragCase{"SlowDragIsNoSwipe", {100, 0}, 60, {}},
                                           DragCase{"LongDragSwipesOnce", {900, 0}, 9, {"right"}}),
                         [](const ::testing::TestParamInfo<DragCase>& info)
                         { return std::string(info.param.name); });

TEST_F(SwipeDetectorTest, SwipeFiresWhileTheFingerIsStillDown)
{
    runner.FingerDown({540, 960});
    runner.Step();
    runner.FingerMove({540, 760});
    runner.Step();
    // The finger has moved 200 pixels and not lifted, so the swipe comes from the movement itself.
    EXPECT_EQ(swipes, (std::vector<std::string>{"up"}));
    runner.FingerMove({540, 560});
    runner.Step();
    runner.FingerUp({540, 560});
    runner.Step();
    EXPECT_EQ(swipes, (std::vector<std::string>{"up"})) << "one touch gives one swipe";
}

TEST_F(SwipeDetectorTest, EachTouchMaySwipeAgain)
{
    Drag({540, 960}, {200, 0}, 2);
    Drag({540, 960}, {-200, 0}, 2);
    EXPECT_EQ(swipes, (std::vector<std::string>{"right", "left"}));
}

TEST_F(SwipeDetectorTest, OtherFingersDoNotSwipe)
{
    // Finger 1 makes a drag that would be a swipe for finger 0.
    Drag({540, 960}, {200, 0}, 2, 1);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(SwipeDetectorTest, TouchThatBeginsOnAWidgetDoesNotSwipe)
{
    auto& button = runtime.World().Create("Button").Add<Image>();
    button.SetRect({400, 900, 200, 200});
    runner.Step();
    // Begins inside the widget, which spans 400 to 600 across and 900 to 1100 down, and leaves it.
    // Only the starting point matters.
    Drag({500, 1000}, {300, 0}, 2);
    EXPECT_TRUE(swipes.empty());
    // Starting beside it and crossing it is a swipe.
    Drag({100, 1000}, {600, 0}, 2);
    EXPECT_EQ(swipes, (std::vector<std::string>{"right"}));
}

TEST_F(SwipeDetectorTest, WidgetThatLetsTouchesThroughDoesNotBlock)
{
    auto& picture = runtime.World().Create("Decoration").Add<Image>();
    picture.SetRect({0, 0, 1080, 1920});
    // The picture fills the canvas, so the drag is bound to begin on it. With this off it no
    // longer counts as a widget under the finger.
    picture.SetPointerTarget(false);
    runner.Step();
    Drag({540, 960}, {0, 300}, 2);
    EXPECT_EQ(swipes, (std::vector<std::string>{"down"}));
}

} // namespace
