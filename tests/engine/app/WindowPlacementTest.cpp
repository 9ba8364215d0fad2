// The desktop window's size and place: suited to the screen on a first run, and kept where a player
// can see and grab it whatever the last run left behind and however the displays changed since.
#include "engine/app/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// A landscape area gives two thirds of each side, rounded down: 1920 by 1050 becomes 1280 by 700.
// A portrait or square one gives two thirds of the height and 9/16 of that as width: 1890 becomes
// 1260, and 708.75 becomes 708. No side goes below 270, and an empty area gives 540 by 960.
TEST(WindowPlacementTest, AFirstRunSuitsTheScreensShape)
{
    struct Case
    {
        const char* screen;
        WindowPlacement::Area usable;
        int width, height;
    };
    for (const Case& c : {Case{"landscape monitor", {0, 0, 1920, 1050}, 1280, 700},
                          Case{"ultra-wide", {0, 0, 3440, 1400}, 2293, 933},
                          Case{"portrait monitor", {0, 0, 1080, 1890}, 708, 1260},
                          Case{"square", {0, 0, 1200, 1200}, 450, 800},
                          Case{"tiny", {0, 0, 300, 200}, 270, 270}, Case{"none known", {}, 540, 960}})
    {
        SCOPED_TRACE(c.screen);
        const WindowPlacement placement = WindowPlacement::SuitedTo(c.usable);
        EXPECT_EQ(placement.width, c.width);
        EXPECT_EQ(placement.height, c.height);
        EXPECT_FALSE(placement.positioned) << "centred";
        EXPECT_FALSE(placement.fullscreen);
    }
}

TEST(WindowPlacementTest, ARememberedWindowIsKeptWhereAPlayerCanReachIt)
{
    // Two monitors side by side, the second a little lower, its task bar on the left.
    const std::vector<WindowPlacement::Area> displays{{0, 0, 1920, 1040}, {1980, 100, 1860, 1000}};
    auto at = [](int x, int y, int width, int height)
    { return WindowPlacement{x, y, width, height, true, false}; };
    struct Case
    {
        const char* what;
        WindowPlacement remembered, kept;
    };
    // The monitor with the largest overlap wins. At x = 1500 the window covers 420 by 540 of the
    // first and 320 by 600 of the second, so it stays on the first and moves to 1920 - 800 = 1120
    // and 1040 - 600 = 440. At x = 1700 it is 220 by 540 against 520 by 600, so it goes to the
    // second. With no overlap it is centred on the first: (1920 - 800) / 2 = 560.
    for (const Case& c :
         {Case{"as it was", at(100, 50, 800, 600), at(100, 50, 800, 600)},
          Case{"on the second monitor", at(2100, 300, 800, 600), at(2100, 300, 800, 600)},
          Case{"half off its monitor comes back onto it", at(1500, 500, 800, 600), at(1120, 440, 800, 600)},
          Case{"across two monitors goes onto the one it lies on most", at(1700, 500, 800, 600),
               at(1980, 500, 800, 600)},
          Case{"larger than its monitor shrinks to it", at(10, 10, 4000, 3000), at(0, 0, 1920, 1040)},
          Case{"smaller than the least grows", at(10, 10, 20, 30), at(10, 10, 270, 270)},
          Case{"on a monitor since unplugged: centred on the first", at(5000, 200, 800, 600),
               at(560, 220, 800, 600)},
          Case{"its top above every monitor", at(100, -2000, 800, 600), at(560, 220, 800, 600)}})
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.remembered.KeptOn(displays), c.kept);
    }
    WindowPlacement fullscreen = at(5000, 5000, 800, 600);
    fullscreen.fullscreen = true;
    EXPECT_TRUE(fullscreen.KeptOn(displays).fullscreen) << "full screen stays, on a display it can fill";
    WindowPlacement unplaced{0, 0, 800, 600, false, false};
    // The result equals a placement made by at, so it now counts as positioned.
    EXPECT_EQ(unplaced.KeptOn(displays), at(560, 220, 800, 600)) << "a window with no place is centred";
    // Without displays there is nothing to measure against, so even a far-off place is returned
    // unchanged.
    EXPECT_EQ(at(-9000, 9000, 800, 600).KeptOn({}), at(-9000, 9000, 800, 600))
        << "with no display known, as it is";
}

} // namespace
