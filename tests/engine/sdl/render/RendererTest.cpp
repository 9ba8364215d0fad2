/*
 * Checks the arithmetic and bookkeeping behind drawing without making a window or renderer. It
 * covers how a canvas is fitted into an output, how world and canvas points map to each other,
 * when rendered texts are kept or freed, how pictures are resized without spoiling their edges,
 * and how the splash screen fades. Expected values are mostly worked out by hand for the 1080 x
 * 1920 canvas. Time is passed in as a plain number, so nothing here waits for a clock.
 */
#include "engine/render/CameraView.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SplashScreen.h"
#include "engine/sdl/render/PictureScaler.h"
#include "engine/sdl/render/PictureSurface.h"
#include "engine/sdl/render/TextCache.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// An output size with the scale and the viewport expected for it, the viewport in output pixels.
struct LetterboxCase
{
    float width, height;
    float scale;
    Rect viewport;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase>
{
};

TEST_P(LetterboxTest, FitsTheCanvasCentredWithBarsOnTheSpareSides)
{
    const LetterboxCase& c = GetParam();
    Letterbox box(c.width, c.height, Canvas::PORTRAIT);
    EXPECT_NEAR(box.Scale(), c.scale, 1e-4);
    EXPECT_NEAR(box.Viewport().x, c.viewport.x, 1e-2);
    EXPECT_NEAR(box.Viewport().y, c.viewport.y, 1e-2);
    EXPECT_NEAR(box.Viewport().width, c.viewport.width, 1e-2);
    EXPECT_NEAR(box.Viewport().height, c.viewport.height, 1e-2);
    // Two opposite corners pin down scale and offset together; a wrong offset can't hide behind a
    // right size.
    ExpectNear(box.CanvasToOutput(Vec2{0, 0}), {c.viewport.x, c.viewport.y}, "top-left corner");
    ExpectNear(box.CanvasToOutput(Vec2{1080, 1920}),
               {c.viewport.x + c.viewport.width, c.viewport.y + c.viewport.height}, "bottom-right corner");
}

TEST_P(LetterboxTest, MapsOutputAndCanvasBothWays)
{
    const LetterboxCase& c = GetParam();
    Letterbox box(c.width, c.height, Canvas::PORTRAIT);
    // Corners, the centre and two uneven points; each must survive the way there and back within
    // 1e-3.
    for (Vec2 canvas : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{13.5f, 1777}, Vec2{1000, 3}})
        ExpectNear(box.OutputToCanvas(box.CanvasToOutput(canvas)), canvas, "round trip");
    ExpectNear(box.CanvasToOutput(Vec2{540, 960}), {c.width / 2, c.height / 2}, "centre");
}

// The scale is the smaller of width / 1080 and height / 1920, and the spare room is halved. For
// 1920 x 1080 that is 0.5625, so the canvas is 607.5 wide and starts at (1920 - 607.5) / 2 =
// 656.25. The prefix OutputSizes keeps this suite apart from the plain tests also named
// LetterboxTest.
INSTANTIATE_TEST_SUITE_P(OutputSizes, LetterboxTest,
                         ::testing::Values(LetterboxCase{540, 960, 0.5f, {0, 0, 540, 960}},
                                           LetterboxCase{1080, 1920, 1, {0, 0, 1080, 1920}},
                                           // Too wide: bars left and right.
                                           LetterboxCase{800, 960, 0.5f, {130, 0, 540, 960}},
                                           LetterboxCase{1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}},
                                           // Too tall: bars above and below.
                                           LetterboxCase{540, 1200, 0.5f, {0, 120, 540, 960}},
                                           LetterboxCase{2160, 3840, 2, {0, 0, 2160, 3840}}));

TEST(LetterboxTest, TellsBarsFromCanvasAndClampsToItsEdge)
{
    Letterbox box(800, 960, Canvas::PORTRAIT);
    // The canvas covers x 130 to 670 of this output, so the four points lie one pixel on either
    // side of its edges.
    EXPECT_FALSE(box.OnCanvas({129, 480}));
    EXPECT_TRUE(box.OnCanvas({131, 480}));
    EXPECT_TRUE(box.OnCanvas({669, 10}));
    EXPECT_FALSE(box.OnCanvas({671, 10}));
    // At scale 0.5, x 10 maps to (10 - 130) / 0.5 = -240 and is clamped to 0, while y 480 maps to
    // 960. In the next check, x 790 gives 1320, clamped to 1080, and y -20 gives -40, clamped to
    // 0.
    ExpectNear(box.ClampToCanvas(box.OutputToCanvas({10, 480})), {0, 960}, "left bar");
    ExpectNear(box.ClampToCanvas(box.OutputToCanvas({790, -20})), {1080, 0}, "right bar, above");
    ExpectNear(box.ClampToCanvas({500, 700}), {500, 700}, "inside");
}

TEST(LetterboxTest, AnEmptyOutputShowsNothingAndMapsSafely)
{
    Letterbox box(0, 0, Canvas::PORTRAIT);
    EXPECT_EQ(box.Scale(), 0);
    EXPECT_FALSE(box.OnCanvas({0, 0}));
    ExpectNear(box.OutputToCanvas({5, 5}), {0, 0}, "no division by zero");
}

TEST(CameraViewTest, PutsTheCameraAtTheCentreAndTwoSizesFromBottomToTop)
{
    CameraView view({3, 4}, 5, Canvas::PORTRAIT);
    // 1920 canvas units over twice the size of 5.
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 192);
    struct Case
    {
        Vec2 world, canvas;
    };
    // World y grows upwards and canvas y downwards. For (0.5, 4.5) the canvas point is 540 - 2.5 *
    // 192 = 60 and 960 - 0.5 * 192 = 864.
    for (const Case& c : {Case{{3, 4}, {540, 960}}, Case{{3, 9}, {540, 0}}, Case{{3, -1}, {540, 1920}},
                          Case{{4, 4}, {732, 960}}, Case{{0.5f, 4.5f}, {60, 864}}})
    {
        ExpectNear(view.WorldToCanvas(c.world), c.canvas, "world to canvas");
        ExpectNear(view.CanvasToWorld(c.canvas), c.world, "canvas to world");
    }
    // Half the visible width is 540 / 192 = 2.8125 units.
    ExpectNear(view.VisibleMin(), {3 - 2.8125f, -1}, "lowest corner");
    ExpectNear(view.VisibleMax(), {3 + 2.8125f, 9}, "highest corner");
}

TEST(CameraViewTest, ASizeOfZeroShowsNothing)
{
    CameraView view({1, 1}, 0, Canvas::PORTRAIT);
    EXPECT_FALSE(view.IsValid());
    EXPECT_EQ(view.PixelsPerUnit(), 0);
    // Without a scale to divide by, any canvas point maps to the camera's own place.
    ExpectNear(view.CanvasToWorld({100, 100}), {1, 1}, "no division by zero");
}

// A text cache that counts renderings; no texture is needed to follow its keeping and eviction.
class TextCacheTest : public ::testing::Test
{
protected:
    // Asks the cache for a text at a given time. The callback stands in for real text rendering
    // and counts its runs, so `renders` grows only when the cache didn't already hold the key. The
    // made-up image is 10 wide per byte of text and as high as the pixel size, so "Level 1" is 70
    // wide.
    const TextImage& Get(const std::string& text, double now, int size = 24)
    {
        TextKey key;
        key.text = text;
        key.pixelSize = size;
        return cache.Get(key, now,
                         [this](const TextKey& wanted)
                         {
                             ++renders;
                             TextImage image;
                             image.width = static_cast<int>(wanted.text.size()) * 10;
                             image.height = wanted.pixelSize;
                             return image;
                         });
    }

    TextCache cache;
    int renders = 0;
};

TEST_F(TextCacheTest, RendersEachKeyOnce)
{
    EXPECT_EQ(Get("Level 1", 0).width, 70);
    Get("Level 1", 0.5);
    Get("Level 1", 1);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(Get("Level 1", 1, 48).height, 48);
    Get("Level 2", 1);
    // Two texts at size 24 and one of them again at 48: the size is part of the key.
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(TextCacheTest, FreesTextsUnusedForAFewSeconds)
{
    Get("old", 0);
    Get("kept", 0);
    for (double t = 1; t <= 10; t += 1)
        Get("kept", t);
    // No text has gone unused long enough at this time. By 10 seconds "old" has been idle since 0,
    // while the loop has kept the other one fresh.
    EXPECT_EQ(cache.Evict(TextCache::EVICT_AFTER_SECONDS - 0.5), 0);
    EXPECT_EQ(cache.Evict(10), 1);
    TextKey old;
    old.text = "old";
    old.pixelSize = 24;
    EXPECT_FALSE(cache.Contains(old));
    EXPECT_EQ(cache.Size(), 1u);
    // A freed text asked for again is rendered again.
    Get("old", 11);
    // "old", "kept", then "old" once more after it was freed.
    EXPECT_EQ(renders, 3);
}

TEST(PictureSurfaceTest, TransparentEdgesTakeTheirNeighboursColourAndStayTransparent)
{
    Picture picture;
    picture.width = 3;
    picture.height = 1;
    picture.pixels = {0xffffffff, 0x00000000, 0x20406080};
    const auto bled = PictureSurface::BleedEdges(picture);
    ASSERT_EQ(bled.size(), 3u);
    EXPECT_EQ(bled[0], 0xffffffffu);
    EXPECT_EQ(bled[2], 0x20406080u);
    // Weighted by alpha: (255 * 255 + 32 * 128) / 383 and so on; alpha stays 0.
    EXPECT_EQ(bled[1] & 0xff, 0u);
    // Red is 69121 / 383 = 180 and blue 77313 / 383 = 201, both rounded down by whole-number
    // division.
    EXPECT_EQ(bled[1] >> 24, (255u * 255 + 0x20u * 0x80) / (255 + 0x80));
    EXPECT_EQ((bled[1] >> 8) & 0xff, (255u * 255 + 0x60u * 0x80) / (255 + 0x80));
}

TEST(PictureSurfaceTest, ShrinksLargePicturesWithoutDarkeningTheirEdges)
{
    Picture picture;
    picture.width = 4;
    picture.height = 4;
    picture.pixels.assign(16, 0x00000000);
    picture.pixels[0] = 0xff0000ff;
    const Picture small = PictureSurface::Shrink(picture, 2);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 2);
    // One solid red pixel among four: alpha is 255 / 4, cut to 63 or 0x3f, while red stays full
    // because colours are weighted by alpha.
    EXPECT_EQ(small.pixels[0], 0xff00003fu);
    EXPECT_EQ(small.pixels[3], 0u);
    EXPECT_EQ(PictureSurface::Shrink(picture, 4).width, 4);
}

TEST(PictureScalerTest, ShrinksByAveragingWithoutDarkeningTransparentEdges)
{
    Picture picture;
    picture.width = 2;
    picture.height = 1;
    picture.pixels = {0xff0000ff, 0x00000000};
    // Alpha averages to 127.5 and is expected as 0x80, so this resize rounds up where the
    // shrinking above cuts off.
    const Picture one = PictureScaler::Resize(picture, 1, 1);
    ASSERT_EQ(one.pixels.size(), 1u);
    // Half covered, and still pure red where it is covered.
    EXPECT_EQ(one.pixels[0], 0xff000080u);
}

TEST(PictureScalerTest, KeepsAnEvenColourEvenAtAnySize)
{
    Picture picture;
    picture.width = 5;
    picture.height = 3;
    picture.pixels.assign(15, 0x336699ccu);
    // Smaller, mixed, larger and unchanged sizes. Equality is exact, so the weights may not lose
    // or add even one step of a channel.
    for (auto [width, height] : {std::pair{2, 1}, std::pair{1, 7}, std::pair{11, 9}, std::pair{5, 3}})
    {
        const Picture resized = PictureScaler::Resize(picture, width, height);
        ASSERT_EQ(resized.width, width);
        ASSERT_EQ(resized.height, height);
        for (std::uint32_t pixel : resized.pixels)
            EXPECT_EQ(pixel, 0x336699ccu) << width << " x " << height;
    }
}

TEST(PictureScalerTest, GrowingInterpolatesBetweenNeighbours)
{
    Picture picture;
    picture.width = 2;
    picture.height = 1;
    picture.pixels = {0x000000ff, 0xffffffff};
    const Picture wide = PictureScaler::Resize(picture, 8, 1);
    // Compares the red channel of each pixel with its left neighbour's, hence the start at 1.
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(wide.pixels[x] >> 24, wide.pixels[x - 1] >> 24) << x;
    EXPECT_LT(wide.pixels[0] >> 24, 0x20u);
    EXPECT_GT(wide.pixels[7] >> 24, 0xe0u);
}

TEST(SplashScreenTest, HoldsThenFadesOutSmoothly)
{
    EXPECT_EQ(SplashScreen::Opacity(0), 1);
    EXPECT_EQ(SplashScreen::Opacity(SplashScreen::HOLD_SECONDS), 1);
    const double end = SplashScreen::HOLD_SECONDS + SplashScreen::FADE_SECONDS;
    EXPECT_NEAR(SplashScreen::Opacity(SplashScreen::HOLD_SECONDS + SplashScreen::FADE_SECONDS / 2), 0.5,
                1e-6);
    EXPECT_EQ(SplashScreen::Opacity(end), 0);
    EXPECT_EQ(SplashScreen::Opacity(end + 5), 0);
    float previous = 1;
    for (double t = 0; t <= end; t += 0.01)
    {
        // Opacity may hold or fall but never rise again, sampled a hundred times a second.
        EXPECT_LE(SplashScreen::Opacity(t), previous) << t;
        previous = SplashScreen::Opacity(t);
    }
    EXPECT_FALSE(SplashScreen::Finished(end - 0.01));
    // Finished turns true at the very moment the opacity reaches 0, not while something can still
    // be seen.
    EXPECT_TRUE(SplashScreen::Finished(end));
}

} // namespace
