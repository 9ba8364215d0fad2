/*
 * Tests the painter and the game's generated pictures by measuring pixels rather than comparing
 * with stored images. Summed alpha stands in for covered area, and mean channel differences say
 * how alike two pictures are, so most checks are a number against geometry or a threshold. The
 * painter tests draw on small blank canvases of their own, while the picture tests read one
 * library that is painted once and shared by the suite. Packed pixels hold red in the top byte and
 * alpha in the lowest, and the helpers and several bit masks rely on that order.
 */
#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "art/IceShapes.h"
#include "art/Painter.h"
#include "art/Palette.h"
#include "engine/render/PictureLibrary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace
{

using Art::Brush;
using Art::Painter;
using Art::Point;
using Art::Rect;

constexpr float PI = std::numbers::pi_v<float>;

// The result runs from 0, clear, to 255, opaque, and is unsigned, so convert it before subtracting
// one alpha from another.
std::uint32_t Alpha(std::uint32_t pixel)
{
    return pixel & 0xFF;
}

// Total coverage of a picture, in pixels.
double Area(const engine::Picture& picture)
{
    double sum = 0;
    for (auto pixel : picture.pixels)
    {
        // A partly covered pixel counts as a fraction: alpha 51 adds 0.2. That lets an
        // anti-aliased edge add up to the true area of the shape.
        sum += Alpha(pixel) / 255.0;
    }
    return sum;
}

// Mean absolute difference of all channels, 0 for equal pictures and 255 for opposites.
double Difference(const engine::Picture& a, const engine::Picture& b)
{
    double sum = 0;
    // Both pictures must have the same size, because b is read at a's indices without a check.
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
    {
        for (int shift = 0; shift < 32; shift += 8)
        {
            // The casts to int come before the subtraction because unsigned values would wrap: 10
            // - 20 has to give 10 after abs, not about four billion.
            sum += std::abs(static_cast<int>(a.pixels[i] >> shift & 0xFF) -
                            static_cast<int>(b.pixels[i] >> shift & 0xFF));
        }
    }
    // Four channels per pixel share the mean, so a change of 255 in one channel of every pixel
    // comes out as 63.75.
    return sum / (a.pixels.size() * 4.0);
}

// The picture at half its size, each pixel the coverage-weighted mean of the four it covers.
engine::Picture Halved(const engine::Picture& picture)
{
    // Integer division drops an odd last row or column: a width of 59 gives 29, and the reads at 2
    // * x + 1 stay inside the source.
    engine::Picture half = Painter::Blank("half", picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
        {
            // Three colour sums weighted by alpha, then the alpha sum itself. One opaque red pixel
            // beside three clear ones gives 255 and 1, so the mean stays full red at opacity 0.25;
            // a plain average would darken it with the colour of pixels that do not show.
            double sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                {
                    const std::uint32_t p = picture.At(2 * x + dx, 2 * y + dy);
                    const double a = Alpha(p) / 255.0;
                    sum[0] += (p >> 24) * a;
                    sum[1] += (p >> 16 & 0xFF) * a;
                    sum[2] += (p >> 8 & 0xFF) * a;
                    sum[3] += a;
                }
            // Four clear pixels leave a weight of 0, so this clear black stands as the result and
            // the division below is skipped.
            engine::Color mean{0, 0, 0, static_cast<float>(sum[3] / 4)};
            if (sum[3] > 0)
                mean = {static_cast<float>(sum[0] / sum[3] / 255), static_cast<float>(sum[1] / sum[3] / 255),
                        static_cast<float>(sum[2] / sum[3] / 255), static_cast<float>(sum[3] / 4)};
            // The row is widened before the multiplication so that the index is worked out in
            // size_t rather than int.
            half.pixels[static_cast<std::size_t>(y) * half.width + x] = Painter::Pack(mean);
        }
    return half;
}

// Mean absolute difference of the premultiplied channels (what shows over any background), 0 for
// pictures that look the same and 255 for opposites.
double ShownDifference(const engine::Picture& a, const engine::Picture& b)
{
    // Opaque white against clear gives 255 in all four terms, so a mean of 255. Opaque black
    // against clear differs in opacity alone and gives 63.75. As in Difference, the sizes must
    // match.
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
    {
        const double alphaA = Alpha(a.pixels[i]) / 255.0, alphaB = Alpha(b.pixels[i]) / 255.0;
        // Starting at shift 8 leaves out the alpha byte, which has its own term below.
        for (int shift = 8; shift < 32; shift += 8)
            sum += std::abs((a.pixels[i] >> shift & 0xFF) * alphaA - (b.pixels[i] >> shift & 0xFF) * alphaB);
        // Opacity is scaled from 0..1 to 0..255 so that it weighs as much as one colour channel.
        sum += std::abs(alphaA - alphaB) * 255;
    }
    return sum / (a.pixels.size() * 4.0);
}

// The canvas starts fully clear, so whatever Area finds on it was put there by the test.
engine::Picture Canvas(int size = 100)
{
    return Painter::Blank("canvas", size, size);
}

// ---- Painter -------------------------------------------------------------------------------

TEST(Painter, CircleCoversItsAreaWithSoftEdges)
{
    auto picture = Canvas();
    Painter(picture).FillCircle({50, 50}, 30, Brush::Solid(Art::Rgb(0xFFFFFF)));
    // A radius of 30 covers about 2827 pixels, and the sum may be off by about 14.
    EXPECT_NEAR(Area(picture), PI * 30 * 30, PI * 30 * 30 * 0.005);
    EXPECT_EQ(Alpha(picture.At(50, 50)), 255u);
    EXPECT_EQ(Alpha(picture.At(5, 5)), 0u);
    int partial = 0;
    for (auto pixel : picture.pixels)
    {
        partial += Alpha(pixel) > 0 && Alpha(pixel) < 255;
    }
    // An anti-aliased edge: about one ring of pixels is partly covered.
    EXPECT_GT(partial, 100);
    // The circumference is about 188 pixels, so up to about 301 may be partly covered. More would
    // mean a blurred edge, and fewer than the 100 above a jagged one.
    EXPECT_LT(partial, 2 * PI * 30 * 1.6);
}

// One shape and the area it should cover, in pixels. The name picks the branch in MatchesGeometry,
// so the two spellings must agree.
struct AreaCase
{
    const char* shape;
    double expected;
    double tolerance = 0.01; // a share of the expected area
};

class PainterArea : public testing::TestWithParam<AreaCase>
{
};

// A name that matches no branch leaves the canvas clear, and the area of 0 then fails the check,
// so a misspelt case cannot pass unnoticed.
TEST_P(PainterArea, MatchesGeometry)
{
    auto picture = Canvas();
    Painter painter(picture);
    Brush white = Brush::Solid(Art::Rgb(0xFFFFFF));
    // Held as a std::string so that == compares the text and not the addresses of two literals.
    std::string shape = GetParam().shape;
    if (shape == "rect")
    {
        // The left and right edges fall in the middle of a pixel, so columns 10 and 70 are half
        // covered and the width still adds up to 60.
        painter.FillRect({10.5f, 20, 70.5f, 60}, white);
    }
    else if (shape == "rounded rect")
    {
        painter.FillRoundedRect({10, 10, 90, 70}, 15, white);
    }
    else if (shape == "triangle clockwise")
    {
        Point points[] = {{10, 10}, {90, 10}, {10, 70}};
        painter.FillPolygon(points, white);
    }
    else if (shape == "triangle anticlockwise")
    {
        // The same three corners as the clockwise case in the opposite order: the winding must not
        // change what is filled.
        Point points[] = {{10, 10}, {10, 70}, {90, 10}};
        painter.FillPolygon(points, white);
    }
    else if (shape == "line")
    {
        painter.Line({20, 50}, {80, 50}, 10, white);
    }
    else if (shape == "ring")
    {
        painter.StrokeCircle({50, 50}, 30, 8, white);
    }
    else if (shape == "half arc")
    {
        painter.StrokeArc({50, 50}, 30, 0, PI, 8, white);
    }
    else if (shape == "flat ellipse")
    {
        painter.FillEllipse({50, 50}, 36, 9, white);
    }
    else if (shape == "soft ellipse")
    {
        painter.SoftEllipse({50, 50}, 30, 12, 4, Art::Rgb(0xFFFFFF));
    }
    else if (shape == "clipped circle")
    {
        // Centred on the picture's corner, so three quarters of the circle fall outside and must
        // be dropped without spoiling the quarter that remains.
        painter.FillCircle({0, 0}, 40, white);
    }
    // EXPECT_NEAR takes an absolute bound, so the share is multiplied by the area: 1% of the 2400
    // pixel rect allows 24.
    EXPECT_NEAR(Area(picture), GetParam().expected, GetParam().expected * GetParam().tolerance) << shape;
}

// The areas come from plain geometry. Four rounded corners of radius 15 together lose (4 - PI) *
// 225, about 193 pixels. A line of width 10 ends in two half discs of radius 5, which add PI * 25.
// A stroke lies half on each side of its radius, so width 8 on radius 30 runs from 26 to 34, and
// the open arc gains two round ends of radius 4, PI * 16.
INSTANTIATE_TEST_SUITE_P(Shapes, PainterArea,
                         testing::Values(AreaCase{"rect", 60.0 * 40},
                                         AreaCase{"rounded rect", 80.0 * 60 - (4 - PI) * 15 * 15},
                                         AreaCase{"triangle clockwise", 80.0 * 60 / 2},
                                         AreaCase{"triangle anticlockwise", 80.0 * 60 / 2},
                                         AreaCase{"line", 60.0 * 10 + PI * 25},
                                         AreaCase{"ring", PI*(34.0 * 34 - 26 * 26)},
                                         AreaCase{"half arc", PI*(34.0 * 34 - 26 * 26) / 2 + PI * 16},
                                         AreaCase{"flat ellipse", PI * 36 * 9},
                                         // A blur spreads a curved edge a little outwards.
                                         AreaCase{"soft ellipse", PI * 30 * 12, 0.025},
                                         AreaCase{"clipped circle", PI * 40 * 40 / 4}));

TEST(Painter, AScaledPainterPaintsTheDesignAtItsScale)
{
    // A circle of radius 20 about (50, 50) in design units, painted at a quarter and at double size.
    for (float scale : {0.25f, 2.0f})
    {
        // The picture shrinks or grows with the scale, to 25 and 200 pixels, so the whole design
        // still fits.
        const int size = static_cast<int>(100 * scale);
        engine::Picture picture = Painter::Blank("scaled", size, size);
        Painter painter(picture, scale, scale);
        painter.FillCircle({50, 50}, 20, Brush::Solid(Art::Palette::WHITE));
        // Area goes with the square of the scale: about 79 pixels at a quarter and 5027 at double.
        // The 3% leeway is wider than for the unscaled circle, since edge pixels make up more of a
        // small one.
        EXPECT_NEAR(Area(picture), PI * 20 * 20 * scale * scale, 0.03 * PI * 400 * scale * scale) << scale;
        const int centre = size / 2;
        EXPECT_EQ(Alpha(picture.At(centre, centre)), 255u) << scale;
        EXPECT_EQ(Alpha(picture.At(0, 0)), 0u) << scale;
    }
    // Each axis its own scale: a full-bleed rectangle covers the whole picture however it rounds.
    engine::Picture picture = Painter::Blank("cell", 59, 58);
    // The scales take 128 design units to 59 pixels across and 58 down. Using one of them for both
    // axes would miss the picture's edge or run past it.
    Painter painter(picture, 59 / 128.0f, 58 / 128.0f);
    painter.FillRect({0, 0, 128, 128}, Brush::Solid(Art::Palette::WHITE));
    EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                            [](std::uint32_t pixel) { return Alpha(pixel) == 255; }));
}

TEST(Painter, BlendsStraightAlphaSourceOver)
{
    auto picture = Canvas(2);
    Painter painter(picture);
    painter.Blend(0, 0, Art::Rgb(0x0000FF), 1);
    // Half red over opaque blue: each colour keeps 0.5, and the opacity is 0.5 + 0.5 * 1 = 1.
    painter.Blend(0, 0, Art::Rgb(0xFF0000, 0.5f), 1);
    painter.Blend(1, 0, Art::Rgb(0xFF0000, 0.5f), 1);
    auto mixed = Painter::Unpack(picture.At(0, 0));
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.a, 1.0f, 0.01f);
    // Over nothing, straight alpha keeps the colour itself and only the opacity is partial.
    auto alone = Painter::Unpack(picture.At(1, 0));
    EXPECT_NEAR(alone.r, 1.0f, 0.01f);
    EXPECT_NEAR(alone.a, 0.5f, 0.01f);
    painter.Blend(5, 5, Art::Rgb(0xFF0000), 1); // outside: ignored
    // A pixel that no call named is still clear, so the call outside the picture did not land
    // elsewhere in it.
    EXPECT_EQ(picture.At(0, 1), 0u);
}

TEST(Painter, SoftShadowOfARoundRectKeepsItsAreaAndSymmetry)
{
    auto picture = Canvas();
    Painter(picture).SoftRoundedRect({20, 25, 80, 75}, 18, 8, Art::Rgb(0x000000));
    // The blur moves coverage from inside the edge to outside it, so the total stays near that of
    // the sharp shape: 3000 less about 278 for the corners, give or take 45.
    EXPECT_NEAR(Area(picture), 60.0 * 50 - (4 - PI) * 18 * 18, 60.0 * 50 * 0.015);
    // The pixel sits right at the shape's edge, where a blur that is even on both sides leaves
    // about half the opacity.
    EXPECT_NEAR(static_cast<double>(Alpha(picture.At(80, 50))), 127.5, 12);
    EXPECT_NEAR(static_cast<double>(Alpha(picture.At(50, 75))), 127.5, 12);
    for (int y = 0; y < 100; ++y)
    {
        // The shape is centred on (50, 50), so column x mirrors to 99 - x and row y to 99 - y.
        // Half the columns are enough to cover each left and right pair. ASSERT stops at the first
        // mismatch instead of reporting thousands.
        for (int x = 0; x < 50; ++x)
        {
            ASSERT_EQ(Alpha(picture.At(x, y)), Alpha(picture.At(99 - x, y))) << x << "," << y;
            ASSERT_EQ(Alpha(picture.At(x, y)), Alpha(picture.At(x, 99 - y))) << x << "," << y;
        }
    }
}

TEST(Painter, ShapesOffThePictureOrOnAnEmptyOneChangeNothing)
{
    auto picture = Canvas(10);
    Painter painter(picture);
    // The circle reaches no further than -30 on either axis, and the rectangle below starts at 20,
    // past the 10 pixel picture.
    painter.FillCircle({-50, -50}, 20, Brush::Solid(Art::Rgb(0xFFFFFF)));
    painter.FillRoundedRect({20, 20, 40, 40}, 4, Brush::Solid(Art::Rgb(0xFFFFFF)));
    Point two[] = {{0, 0}, {5, 5}};
    // Two points enclose no area, so nothing may be filled, not even a thin line.
    painter.FillPolygon(two, Brush::Solid(Art::Rgb(0xFFFFFF)));
    EXPECT_EQ(Area(picture), 0.0);
    // A negative width becomes 0 and leaves no pixels. Painting on such a picture must return
    // without touching the empty buffer.
    auto empty = Painter::Blank("empty", -3, 4);
    EXPECT_EQ(empty.width, 0);
    Painter(empty).FillCircle({0, 0}, 5, Brush::Solid(Art::Rgb(0xFFFFFF)));
    EXPECT_TRUE(empty.pixels.empty());
}

TEST(Painter, EraseCutsCoverageOut)
{
    auto picture = Canvas();
    Painter painter(picture);
    painter.FillRect({0, 0, 100, 100}, Brush::Solid(Art::Rgb(0x336699)));
    // The mode applies to the calls that follow on this painter, so the background has to be
    // filled before the switch.
    painter.SetMode(Painter::Mode::Erase);
    painter.FillCircle({50, 50}, 20, Brush::Solid(Art::Rgb(0xFFFFFF)));
    // The tolerance is 1% of the hole, about 13 pixels, and not of the whole canvas, where 1%
    // would hide a badly cut circle.
    EXPECT_NEAR(Area(picture), 100.0 * 100 - PI * 400, PI * 400 * 0.01);
    EXPECT_EQ(Alpha(picture.At(50, 50)), 0u);
    // Away from the hole the pixel must be exactly what was painted: erasing takes coverage away
    // and leaves none of the brush's white behind.
    EXPECT_EQ(picture.At(5, 5), Painter::Pack(Art::Rgb(0x336699)));
}

TEST(Painter, VerticalGradientRunsFromTopToBottom)
{
    auto picture = Canvas();
    Painter(picture).FillRoundedRect({0, 0, 100, 100}, 20,
                                     Brush::Vertical(Art::Rgb(0x000000), Art::Rgb(0xFFFFFF), 0, 100));
    // Column 50 keeps clear of the rounded corners. Row 0 spans the first hundredth of the
    // gradient and row 99 the last, so both ends lie within 0.02 of their pure colour.
    auto top = Painter::Unpack(picture.At(50, 0));
    auto middle = Painter::Unpack(picture.At(50, 50));
    auto bottom = Painter::Unpack(picture.At(50, 99));
    EXPECT_LT(top.r, 0.02f);
    EXPECT_NEAR(middle.r, 0.5f, 0.02f);
    EXPECT_GT(bottom.r, 0.98f);
}

TEST(Painter, SoftShadowFadesAcrossTheEdge)
{
    auto picture = Canvas();
    Painter(picture).SoftRoundedRect({30, 30, 70, 70}, 5, 8, Art::Rgb(0x000000));
    // The centre is 20 pixels from every side, far enough for this blur to leave it fully opaque.
    EXPECT_EQ(Alpha(picture.At(50, 50)), 255u);
    auto edge = Alpha(picture.At(70, 50));
    EXPECT_GT(edge, 100u);
    EXPECT_LT(edge, 160u);
    // The fade is still visible 5 pixels outside the edge and must be over by 10, so the shadow
    // has a definite end.
    EXPECT_GT(Alpha(picture.At(75, 50)), 0u);
    EXPECT_EQ(Alpha(picture.At(80, 50)), 0u);
}

// ---- The game's pictures ----------------------------------------------------------------------

struct Expected
{
    std::string name;
    int width;
    int height;
};

// The list is kept by hand, apart from the painting code, so that a lost, renamed or resized
// picture shows up. A picture added to the game needs an entry here too, or the count in the test
// below no longer matches.
std::vector<Expected> ExpectedPictures()
{
    std::vector<Expected> all;
    auto add = [&](const char* name, int width, int height) { all.push_back({name, width, height}); };
    auto cell = [&](const char* name) { add(name, 128, 128); };
    for (auto name : {Art::FLOOR, Art::WALL, Art::ICE, Art::ARROW_UP, Art::ARROW_DOWN, Art::ARROW_LEFT,
                      Art::ARROW_RIGHT, Art::HOLE, Art::PLAYER_DOWN_IDLE, Art::PLAYER_UP_IDLE,
                      Art::PLAYER_LEFT_IDLE, Art::PLAYER_RIGHT_IDLE})
    {
        cell(name);
    }
    for (auto name : Art::ICE_SHEET)
    {
        cell(name);
    }
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
    {
        cell(Art::SWITCHES[colour]);
        cell(Art::CRATES[colour]);
        cell(Art::LOCKED_CRATES[colour]);
        cell(Art::FILLED_HOLES[colour]);
    }
    for (int step = 0; step < Art::PLAYER_WALK_FRAMES; ++step)
    {
        // Pointers to the four arrays let one loop take the same step of each direction without
        // copying them.
        for (const auto* frames : {&Art::PLAYER_DOWN, &Art::PLAYER_UP, &Art::PLAYER_LEFT, &Art::PLAYER_RIGHT})
        {
            cell((*frames)[step]);
        }
    }
    for (auto name : {Art::BUTTON, Art::BUTTON_PRESSED, Art::BUTTON_DISABLED})
    {
        add(name, 560, 176);
    }
    for (auto name : {Art::ROUND_BUTTON, Art::ROUND_BUTTON_PRESSED, Art::ROUND_BUTTON_DISABLED,
                      Art::RESTART_BUTTON, Art::RESTART_BUTTON_PRESSED, Art::RESTART_BUTTON_DISABLED})
    {
        add(name, 176, 176);
    }
    // This size comes from the shared constants rather than from literals, so the painted picture
    // is held to the numbers other code can lay out with.
    add(Art::STAR_WELL, Art::STAR_WELL_WIDTH, Art::STAR_WELL_HEIGHT);
    cell(Art::STAR_OUTLINE);
    for (auto name : {Art::LEVEL_NEXT_RING, Art::LEVEL_BUTTON, Art::LEVEL_BUTTON_PRESSED,
                      Art::LEVEL_BUTTON_DISABLED, Art::PAD_UP, Art::PAD_DOWN, Art::PAD_LEFT, Art::PAD_RIGHT})
    {
        add(name, 208, 208);
    }
    for (auto name : {Art::ICON_MUSIC_ON,  Art::ICON_MUSIC_OFF,  Art::ICON_UNDO,     Art::ICON_RELOAD,
                      Art::ICON_LEVELS,    Art::ICON_HOME,       Art::ICON_NEXT,     Art::ICON_PREVIOUS,
                      Art::ICON_LOCK,      Art::ICON_OPTIONS,    Art::ICON_CLOSE,    Art::ICON_QUIT,
                      Art::ICON_SWITCH_ON, Art::ICON_SWITCH_OFF, Art::ICON_REDO,     Art::ICON_HINT,
                      Art::HINT_RING,      Art::HINT_WAY_UP,     Art::HINT_WAY_DOWN, Art::HINT_WAY_LEFT,
                      Art::HINT_WAY_RIGHT, Art::STAR_FILLED,     Art::STAR_EMPTY,    Art::PREVIEW_DOT,
                      Art::PREVIEW_REST,   Art::PREVIEW_LOCK,    Art::PREVIEW_FALL})
    {
        add(name, 128, 128);
    }
    add(Art::CONTROL_PAD, 256, 256);
    add(Art::CONTROL_SWIPE, 256, 256);
    add(Art::PANEL, 920, 1120);
    add(Art::FOCUS_RING_ROUND, 204, 192);
    add(Art::FOCUS_RING_WIDE, 588, 192);
    add(Art::FOCUS_RING_SQUARE, 236, 224);
    add(Art::LOGO, 640, 640);
    add(Art::MENU_BACKGROUND, 1080, 1920);
    return all;
}

// Holds the library the picture tests share. The test framework calls the suite set-up once before
// the first of them and the tear-down once after the last, so painting is paid for once. The tests
// read the library without changing it and so do not depend on their order.
class GamePictures : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        library = new engine::PictureLibrary;
        Art::ArtPainter::PaintAll(*library);
    }
    static void TearDownTestSuite()
    {
        delete library;
        // Cleared so that no stale pointer is left; the set-up assigns a new library if the suite
        // is run again.
        library = nullptr;
    }
    // A missing name is recorded as a failure and answered with an empty picture, so a test can go
    // on to the other names instead of following a null pointer.
    static const engine::Picture& Get(const std::string& name)
    {
        auto picture = library->Find(name);
        if (!picture)
        {
            // Static because a reference to it is returned and must stay good after the function
            // ends.
            static engine::Picture missing;
            ADD_FAILURE() << "no picture " << name;
            return missing;
        }
        return *picture;
    }
    static engine::PictureLibrary* library;
};

engine::PictureLibrary* GamePictures::library = nullptr;

TEST_F(GamePictures, EveryNameIsPaintedAtItsSizeAndNothingElse)
{
    auto expected = ExpectedPictures();
    std::set<std::string> names;
    for (const auto& picture : expected)
    {
        // The names must be unique for the count at the end to prove anything.
        EXPECT_TRUE(names.insert(picture.name).second) << "named twice: " << picture.name;
        const auto& painted = Get(picture.name);
        EXPECT_EQ(painted.name, picture.name);
        EXPECT_EQ(painted.width, picture.width) << picture.name;
        EXPECT_EQ(painted.height, picture.height) << picture.name;
        EXPECT_EQ(painted.pixels.size(), static_cast<std::size_t>(picture.width) * picture.height)
            << picture.name;
    }
    // Every expected name is distinct and has been looked up, so equal counts leave no room for an
    // extra picture.
    EXPECT_EQ(library->All().size(), expected.size());
}

TEST_F(GamePictures, NoPictureIsBlank)
{
    for (const auto& [name, picture] : library->All())
    {
        std::set<std::uint32_t> colours;
        bool opaque = false;
        for (auto pixel : picture->pixels)
        {
            opaque = opaque || Alpha(pixel) == 255;
            // Clear pixels do not show, so their colour does not count. Stopping at three keeps
            // the set tiny even for a 1080 by 1920 picture. The whole packed value is compared, so
            // white at two opacities counts as two colours, which lets a white icon with soft
            // edges pass.
            if (Alpha(pixel) > 0 && colours.size() < 3)
            {
                colours.insert(pixel);
            }
        }
        EXPECT_TRUE(opaque) << name;
        EXPECT_EQ(colours.size(), 3u) << name << " has fewer than three colours";
    }
}

TEST_F(GamePictures, FloorLikeCellsAreOpaque)
{
    std::vector<std::string> opaque = {Art::FLOOR,      Art::WALL,       Art::ICE,         Art::ARROW_UP,
                                       Art::ARROW_DOWN, Art::ARROW_LEFT, Art::ARROW_RIGHT, Art::HOLE};
    // These pictures fill their whole cell with nothing drawn behind them to rely on, so each
    // pixel is checked and not just the corners.
    opaque.insert(opaque.end(), Art::FILLED_HOLES.begin(), Art::FILLED_HOLES.end());
    for (const auto& name : opaque)
    {
        const auto& picture = Get(name);
        EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                                [](std::uint32_t pixel) { return Alpha(pixel) == 255; }))
            << name;
    }
}

// Pieces of an ice sheet side by side must read as one sheet: every joined side is covered to the
// edge and runs on into its neighbour's first column or row, open corners are rounded off (the
// floor shows there), and the rim lies only along open sides.
TEST_F(GamePictures, IceSheetPiecesJoinWithoutSeams)
{
    using Shapes = Art::IceShapes;
    // The shape number indexes ICE_SHEET and is also what JoinsOf takes, so the names must stand
    // in the order of the shape numbers.
    auto at = [&](int shape, int x, int y) { return Get(Art::ICE_SHEET[shape]).At(x, y); };
    // Per channel, how far apart two pixels are.
    auto gap = [](std::uint32_t a, std::uint32_t b)
    {
        // The worst channel counts rather than the mean, so a strong change in one channel is not
        // diluted by three that agree. Alpha is among them.
        int worst = 0;
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(
                worst, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
        return worst;
    };
    for (int shape = 0; shape < Shapes::COUNT; ++shape)
    {
        const Shapes::Neighbours joins = Shapes::JoinsOf(shape);
        EXPECT_EQ(Alpha(at(shape, 64, 64)), 255u) << Art::ICE_SHEET[shape];
        for (int i = 0; i < 128; ++i)
        {
            // Only the top and left sides are checked for cover here. The bottom and right sides
            // are compared with a neighbour's opaque first row or column below, alpha included.
            if (joins.up)
            {
                EXPECT_EQ(Alpha(at(shape, i, 0)), 255u) << Art::ICE_SHEET[shape] << " top, column " << i;
            }
            if (joins.left)
            {
                EXPECT_EQ(Alpha(at(shape, 0, i)), 255u) << Art::ICE_SHEET[shape] << " left, row " << i;
            }
        }
        // Comparing two truths checks both directions: the corner is clear when neither side
        // meeting there is joined, and has some cover as soon as one of them is.
        EXPECT_EQ(Alpha(at(shape, 0, 0)) == 0u, !joins.up && !joins.left) << Art::ICE_SHEET[shape];
        EXPECT_EQ(Alpha(at(shape, 127, 127)) == 0u, !joins.down && !joins.right) << Art::ICE_SHEET[shape];
    }
    // A piece and its right-hand neighbour with the same top and bottom: the last column of one
    // meets the first of the other (a streak falls one row per column to the right).
    for (int left = 0; left < Shapes::COUNT; ++left)
        for (int right = 0; right < Shapes::COUNT; ++right)
        {
            const Shapes::Neighbours a = Shapes::JoinsOf(left), b = Shapes::JoinsOf(right);
            // Only pieces that can lie side by side are compared. Their tops and bottoms must
            // agree as well, or a rim on one piece would end at the seam and count as a mismatch.
            if (!a.right || !b.left || a.up != b.up || a.down != b.down)
                continue;
            int worst = 0;
            // Each pixel of the right piece may match the left piece in its own row or the one
            // below, and the better of the two counts; the worst row then decides. The loop ends
            // at 126 so that y + 1 stays inside the picture.
            for (int y = 1; y < 127; ++y)
                worst = std::max(worst, std::min(gap(at(left, 127, y), at(right, 0, y)),
                                                 gap(at(left, 127, y + 1), at(right, 0, y))));
            EXPECT_LT(worst, 40) << Art::ICE_SHEET[left] << " beside " << Art::ICE_SHEET[right];
        }
    // The same down the sheet: a piece over the one below it with the same sides.
    for (int top = 0; top < Shapes::COUNT; ++top)
        for (int bottom = 0; bottom < Shapes::COUNT; ++bottom)
        {
            const Shapes::Neighbours a = Shapes::JoinsOf(top), b = Shapes::JoinsOf(bottom);
            if (!a.down || !b.up || a.left != b.left || a.right != b.right)
                continue;
            int worst = 0;
            // The same comparison turned on its side: a pixel of the lower piece may match column
            // x or x + 1 of the row above it.
            for (int x = 1; x < 127; ++x)
                worst = std::max(worst, std::min(gap(at(top, x, 127), at(bottom, x, 0)),
                                                 gap(at(top, x + 1, 127), at(bottom, x, 0))));
            EXPECT_LT(worst, 40) << Art::ICE_SHEET[top] << " above " << Art::ICE_SHEET[bottom];
        }
}

TEST_F(GamePictures, PiecesStandOnTransparentGround)
{
    std::vector<std::string> pieces(Art::CRATES.begin(), Art::CRATES.end());
    pieces.insert(pieces.end(), Art::SWITCHES.begin(), Art::SWITCHES.end());
    pieces.push_back(Art::PLAYER_DOWN_IDLE);
    for (const auto& name : pieces)
    {
        const auto& picture = Get(name);
        EXPECT_EQ(Alpha(picture.At(0, 0)), 0u) << name;
        EXPECT_EQ(Alpha(picture.At(127, 0)), 0u) << name;
        // The centre must be solid, so a piece whose corners are clear merely because nothing was
        // painted does not pass.
        EXPECT_EQ(Alpha(picture.At(64, 64)), 255u) << name;
    }
}

TEST_F(GamePictures, EachColourLooksDifferent)
{
    // The mean takes in clear pixels as well, which pulls it down: if only a quarter of a cell
    // differs, its channels must be 32 apart on average to reach 8.
    for (const auto* set : {&Art::CRATES, &Art::LOCKED_CRATES, &Art::SWITCHES, &Art::FILLED_HOLES})
    {
        for (int a = 0; a < Art::COLOUR_COUNT; ++a)
        {
            // Starting at a + 1 takes each pair once and skips a picture against itself, which
            // would give 0.
            for (int b = a + 1; b < Art::COLOUR_COUNT; ++b)
            {
                EXPECT_GT(Difference(Get((*set)[a]), Get((*set)[b])), 8.0)
                    << (*set)[a] << " vs " << (*set)[b];
            }
        }
    }
}

TEST_F(GamePictures, LockedCratesStandOut)
{
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
    {
        EXPECT_GT(Difference(Get(Art::CRATES[colour]), Get(Art::LOCKED_CRATES[colour])), 5.0)
            << Art::CRATES[colour];
    }
}

TEST(Symbols, TheFiveShapesDiffer)
{
    // Compared by shape alone: the same ink for all, so only the outline can tell them apart.
    std::vector<engine::Picture> masks;
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
    {
        masks.push_back(Canvas(64));
        // The painter is made anew for each mask, because push_back may move the pictures already
        // in the vector.
        Painter painter(masks.back());
        Art::ArtPainter::PaintSymbol(painter, colour, {32, 32}, 48, Art::Rgb(0xFFFFFF));
        // At least about 15% of the 4096 pixels must be inked. This also keeps the division
        // further down away from 0 / 0.
        EXPECT_GT(Area(masks.back()), 600.0) << colour;
    }
    for (int a = 0; a < Art::COLOUR_COUNT; ++a)
    {
        for (int b = a + 1; b < Art::COLOUR_COUNT; ++b)
        {
            // Shared cover divided by joined cover, 1 for identical shapes and 0 for shapes that
            // do not touch. Two symbols of 1000 pixels sharing 900 give 900 / 1100, about 0.82,
            // and just pass.
            double both = 0, either = 0;
            for (std::size_t i = 0; i < masks[a].pixels.size(); ++i)
            {
                double pa = Alpha(masks[a].pixels[i]) / 255.0, pb = Alpha(masks[b].pixels[i]) / 255.0;
                both += std::min(pa, pb);
                either += std::max(pa, pb);
            }
            EXPECT_LT(both / either, 0.85) << "symbols " << a << " and " << b;
        }
    }
}

TEST_F(GamePictures, ArrowsPointFourDifferentWays)
{
    const char* arrows[] = {Art::ARROW_UP, Art::ARROW_DOWN, Art::ARROW_LEFT, Art::ARROW_RIGHT};
    for (int a = 0; a < 4; ++a)
    {
        for (int b = a + 1; b < 4; ++b)
        {
            EXPECT_GT(Difference(Get(arrows[a]), Get(arrows[b])), 3.0) << arrows[a] << " vs " << arrows[b];
        }
    }
    // The up arrow's ink head is in the upper half of the cell.
    const auto& up = Get(Art::ARROW_UP);
    const std::uint32_t ink = Art::Painter::Pack(Art::Palette::ARROW_INK);
    // Exact equality asks for a pixel of pure ink, so the point must lie well inside the arrow
    // head and not on its soft edge.
    EXPECT_EQ(up.At(64, 36), ink);
    EXPECT_NE(up.At(64, 106), ink);
}

TEST_F(GamePictures, PlayerWalksAndFacesEveryWay)
{
    for (const auto* frames : {&Art::PLAYER_DOWN, &Art::PLAYER_UP, &Art::PLAYER_LEFT, &Art::PLAYER_RIGHT})
    {
        EXPECT_GT(Difference(Get((*frames)[0]), Get((*frames)[1])), 0.5) << (*frames)[0];
        // Frames 1 and 3 must differ as well, so the walk needs at least four frames. Nothing is
        // asked of 0 against 2, which may be alike.
        EXPECT_GT(Difference(Get((*frames)[1]), Get((*frames)[3])), 0.5) << (*frames)[1];
    }
    EXPECT_GT(Difference(Get(Art::PLAYER_DOWN_IDLE), Get(Art::PLAYER_UP_IDLE)), 2.0);
    const auto& left = Get(Art::PLAYER_LEFT_IDLE);
    const auto& right = Get(Art::PLAYER_RIGHT_IDLE);
    for (int y = 0; y < 128; ++y)
    {
        for (int x = 0; x < 128; ++x)
        {
            // Facing left must be the exact mirror of facing right, column x against 127 - x, soft
            // edges included. ASSERT ends the test at the first wrong pixel rather than after
            // thousands of messages.
            ASSERT_EQ(left.At(x, y), right.At(127 - x, y)) << x << "," << y;
        }
    }
}

TEST_F(GamePictures, IconsAreWhiteSoTintsColourThem)
{
    for (auto name : {Art::ICON_MUSIC_ON, Art::ICON_MUSIC_OFF, Art::ICON_UNDO, Art::ICON_RELOAD,
                      Art::ICON_LEVELS, Art::ICON_HOME, Art::ICON_NEXT, Art::ICON_PREVIOUS, Art::ICON_LOCK,
                      Art::ICON_OPTIONS, Art::ICON_CLOSE, Art::ICON_QUIT, Art::ICON_SWITCH_ON,
                      Art::ICON_SWITCH_OFF, Art::ICON_REDO, Art::ICON_HINT})
    {
        const auto& icon = Get(name);
        for (auto pixel : icon.pixels)
        {
            if (Alpha(pixel) > 0)
            {
                // Setting the alpha byte to 255 leaves only the colour to judge: 0xFFFFFF40 passes
                // and 0xFEFFFF40 does not. Multiplying white by a tint gives the tint itself,
                // while any other colour would shift it.
                ASSERT_EQ(pixel | 0xFF, 0xFFFFFFFFu) << name;
            }
        }
        // An icon must cover at least about 1638 pixels, so a few stray white dots are not enough.
        EXPECT_GT(Area(icon), 128.0 * 128 * 0.1) << name;
    }
    EXPECT_GT(Difference(Get(Art::ICON_MUSIC_ON), Get(Art::ICON_MUSIC_OFF)), 3.0);
}

TEST_F(GamePictures, PaintingIsDeterministic)
{
    // A second full painting in the same process would expose state left over from the first, such
    // as a random sequence that runs on.
    engine::PictureLibrary again;
    Art::ArtPainter::PaintAll(again);
    for (const auto& [name, picture] : library->All())
    {
        auto other = again.Find(name);
        // ASSERT, because the next line follows the pointer.
        ASSERT_TRUE(other) << name;
        EXPECT_TRUE(other->pixels == picture->pixels) << name;
    }
}

TEST_F(GamePictures, PicturesAddedUnpaintedPaintTheSameAtTheirOwnSize)
{
    engine::PictureLibrary unpainted;
    // AddAll enters names, sizes and painter functions but leaves the pixels empty; calling a
    // painter with a size returns the pixels. At the full size they must equal what PaintAll
    // stored.
    Art::ArtPainter::AddAll(unpainted);
    ASSERT_EQ(unpainted.All().size(), library->All().size());
    for (const auto& [name, picture] : unpainted.All())
    {
        const auto& painted = Get(name);
        EXPECT_TRUE(picture->pixels.empty()) << name << " is painted only when it is drawn";
        ASSERT_TRUE(picture->painter) << name;
        EXPECT_EQ(picture->width, painted.width) << name;
        EXPECT_EQ(picture->height, painted.height) << name;
        EXPECT_TRUE(picture->painter(painted.width, painted.height) == painted.pixels) << name;
    }
}

TEST_F(GamePictures, PaintedAtHalfSizeTheyLookLikeTheirHalvedSelves)
{
    for (const auto& [name, picture] : library->All())
    {
        engine::Picture small = Painter::Blank("small", picture->width / 2, picture->height / 2);
        // The blank supplies the name and size, and its pixels are replaced by what the painter
        // returns for half the size.
        small.pixels = picture->painter(small.width, small.height);
        // ShownDifference indexes both pictures alike, so a wrong pixel count has to stop the test
        // before it.
        ASSERT_EQ(small.pixels.size(), static_cast<std::size_t>(small.width) * small.height) << name;
        // The premultiplied measure is used because the colour of a nearly clear pixel may differ
        // a lot without showing. The limit of 1.5 is about 0.6% of the full range.
        EXPECT_LT(ShownDifference(small, Halved(*picture)), 1.5) << name;
    }
}

// 128 design units do not divide evenly into these sizes, and width and height may differ by a
// pixel, so shape edges can fall between pixels. An edge pixel left even slightly clear would show
// as a line between neighbouring cells.
TEST_F(GamePictures, FloorLikeCellsStayOpaqueAtTheSizesTheBoardDrawsThemAt)
{
    std::vector<std::string> opaque = {Art::FLOOR, Art::WALL, Art::ICE, Art::ARROW_LEFT, Art::HOLE};
    opaque.insert(opaque.end(), Art::FILLED_HOLES.begin(), Art::FILLED_HOLES.end());
    for (const auto& name : opaque)
        for (auto [width, height] :
             {std::pair{59, 59}, std::pair{58, 59}, std::pair{59, 58}, std::pair{23, 24}})
        {
            const auto pixels = Get(name).painter(width, height);
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height) << name;
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(),
                                    [](std::uint32_t pixel) { return Alpha(pixel) == 255; }))
                << name << " at " << width << " x " << height << " would show a seam";
        }
}

} // namespace
