/*
 * Draws a small world into PNG files and reads them back to check what a finished picture looks
 * like. The fixture builds the world anew for each test; a test may change it and then calls Save,
 * so changes must come before that. Shot loads the file and looks up pixels by output or canvas
 * position, and Near compares them with the colours the world was built from, leaving some room
 * for blending and rounding.
 */
#include "engine/sdl/render/Screenshot.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGroup.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

using namespace engine;

namespace
{

// Channels run from 0 to 255 but are kept as int, so that differences can go below zero.
struct Rgb
{
    int r, g, b;
};

// Packed as red, green, blue, alpha from the high byte down, all fully opaque. The colours lie
// much further apart than the tolerance of Near, so one can't pass for another.
constexpr std::uint32_t RED = 0xd03030ff;
constexpr std::uint32_t GREEN = 0x30b040ff;
constexpr std::uint32_t BLUE = 0x3050d0ff;
constexpr std::uint32_t YELLOW = 0xe0c020ff;
constexpr std::uint32_t CREAM = 0xf4eedcff;
constexpr std::uint32_t PURPLE = 0x8030a0ff;

PictureRef Solid(const std::string& name, std::uint32_t rgba, int width = 16, int height = 16)
{
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->width = width;
    picture->height = height;
    // The width is widened first, so the product is worked out in size_t rather than int.
    picture->pixels.assign(static_cast<std::size_t>(width) * height, rgba);
    return picture;
}

// A PNG read back, with pixels addressed in canvas coordinates through the letterbox of its size.
class Shot
{
public:
    explicit Shot(const std::filesystem::path& path) : surface(IMG_Load(path.c_str()))
    {
        if (surface)
        {
            // A PNG may load in various pixel formats. Converting to 32-bit words with red in bits
            // 16 to 23 lets At read any of them the same way. The loaded surface is freed as soon
            // as the copy is made; if either step fails, the pointer is null and Loaded says so.
            SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
            SDL_FreeSurface(surface);
            surface = rgb;
        }
    }
    ~Shot()
    {
        if (surface)
            SDL_FreeSurface(surface);
    }
    bool Loaded() const { return surface != nullptr; }
    // Width, Height and the pixel methods read the surface directly, so a test has to assert
    // Loaded first.
    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    Rgb At(int x, int y) const
    {
        // The pitch counts bytes, possibly with padding, so the row is found through a byte
        // pointer and only then read as 32-bit pixels. x and y must lie inside the picture.
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>(pixel & 0xff)};
    }
    // The pixel under a canvas point, for a picture whose canvas fills its height.
    Rgb AtCanvas(float x, float y) const
    {
        // The same fitting as for the output, for the 1080 x 1920 canvas. In an 800 x 960 picture
        // the scale is 0.5 and the left bar 130, so canvas x 828 is pixel 130 + 414 = 544. A
        // landscape canvas doesn't fit this sum; its test uses At.
        const float scale = std::min(Width() / 1080.0f, Height() / 1920.0f);
        const float left = (Width() - 1080 * scale) / 2, top = (Height() - 1920 * scale) / 2;
        return At(static_cast<int>(left + x * scale), static_cast<int>(top + y * scale));
    }
    int DistinctColours() const
    {
        std::set<int> seen;
        // Looks at every second pixel both ways, a quarter of the picture, so a colour found in a
        // single pixel may be missed.
        for (int y = 0; y < Height(); y += 2)
            for (int x = 0; x < Width(); x += 2)
            {
                Rgb c = At(x, y);
                seen.insert(c.r << 16 | c.g << 8 | c.b);
            }
        return static_cast<int>(seen.size());
    }
    // Pixels darker than `limit` (every channel) inside a canvas rectangle.
    int DarkPixels(Rect canvas, int limit = 90) const
    {
        // Steps of two canvas units are single pixels in a 540 x 960 picture; a band of 880 x 200
        // gives 440 * 100 = 44000 samples. Each comparison adds 0 or 1.
        int count = 0;
        for (float y = canvas.y; y < canvas.y + canvas.height; y += 2)
            for (float x = canvas.x; x < canvas.x + canvas.width; x += 2)
            {
                Rgb c = AtCanvas(x, y);
                count += c.r < limit && c.g < limit && c.b < limit;
            }
        return count;
    }

private:
    SDL_Surface* surface;
};

bool Near(Rgb actual, std::uint32_t rgba, int tolerance = 12)
{
    // The low byte, alpha, is left out, as a saved pixel is compared by colour alone. Each channel
    // has to be within the tolerance by itself.
    const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xff),
              b = static_cast<int>((rgba >> 8) & 0xff);
    return std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
           std::abs(actual.b - b) <= tolerance;
}

std::string Describe(Rgb c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A small world built by hand: a camera at the origin showing ten units from bottom to top
// (192 canvas pixels a unit), a red four-by-four tile block around the origin, sprites below and
// above it, and a cream panel with dark text near the bottom of the canvas.
class ScreenshotTest : public ::testing::Test
{
protected:
    ScreenshotTest()
    {
        Scene& world = runtime.World();
        world.Create("Camera").Add<Camera>().SetOrthographicSize(5);

        auto& layer = world.Create("Floor").Add<TileLayer>();
        auto tile = std::make_shared<Tile>("red", Solid("red", RED));
        // Cells -2 to 1 both ways; a cell reaches from its number to the next, so the block spans
        // -2 to 2.
        for (int x = -2; x < 2; ++x)
            for (int y = -2; y < 2; ++y)
                layer.SetTile({x, y}, tile);

        // Sits in the middle of cell (0, 0), below the tiles. If sorting orders were ignored, its
        // blue could show at canvas (636, 864).
        GameObject& hidden = world.Create("Hidden");
        hidden.SetPosition({0.5f, 0.5f, 0});
        hidden.Add<SpriteDisplay>(Solid("blue", BLUE)).SetSortingOrder(-1);
        GameObject& above = world.Create("Above");
        above.SetPosition({-1.5f, 0.5f, 0});
        above.Add<SpriteDisplay>(Solid("yellow", YELLOW)).SetSortingOrder(1);
        GameObject& free = world.Create("Free");
        free.SetPosition({0, 3, 0});
        free.Add<SpriteDisplay>(Solid("green", GREEN));

        GameObject& canvas = world.Create("Canvas");
        auto& panel = world.Create("Panel", &canvas).Add<Image>(Solid("cream", CREAM));
        panel.SetRect({100, 1450, 880, 400});
        // Otherwise the square picture could be kept square instead of filling the 880 x 400
        // panel.
        panel.SetPreserveAspect(false);
        // The label is made after the panel and takes its upper half. Its rectangle is in canvas
        // units from the top left, unlike the sprites' world positions.
        text = &world.Create("Label", &canvas).Add<Text>("Crate Switch");
        text->SetRect({100, 1450, 880, 200});
        text->SetFontSize(90);
        text->SetTextColor({0.1f, 0.1f, 0.12f, 1});
        // Letters outside the Latin alphabet, to show that they too leave ink on the panel.
        cyrillic = &world.Create("Cyrillic", &canvas).Add<Text>("Привет, ящик");
        cyrillic->SetRect({100, 1650, 880, 200});
        cyrillic->SetFontSize(80);
        cyrillic->SetTextColor({0.1f, 0.1f, 0.12f, 1});
    }

    std::filesystem::path Save(const std::string& name, int width = 540, int height = 960)
    {
        // Each test passes its own name, so one test's picture doesn't replace another's.
        auto path = std::filesystem::path(::testing::TempDir()) / ("crateswitch-screenshot-" + name + ".png");
        std::string error;
        // EXPECT lets the method go on and return the path even if saving failed. The error text
        // must also stay empty on success.
        EXPECT_TRUE(Screenshot::Save(runtime, path, error, width, height)) << error;
        EXPECT_TRUE(error.empty()) << error;
        return path;
    }

    Runtime runtime;
    Text* text = nullptr;
    Text* cyrillic = nullptr;
};

TEST_F(ScreenshotTest, ShowsTheBoardSpritesAndTexts)
{
    Shot shot(Save("world"));
    ASSERT_TRUE(shot.Loaded()) << IMG_GetError();
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    // Red, yellow, green, cream, the dark text and the backdrop make six.
    EXPECT_GE(shot.DistinctColours(), 6);

    // Cell (1, 1): canvas (540 + 1.5 * 192, 960 - 1.5 * 192).
    EXPECT_TRUE(Near(shot.AtCanvas(828, 672), RED)) << Describe(shot.AtCanvas(828, 672));
    // A sprite of a lower sorting order lies under the tiles; one of a higher order on them.
    EXPECT_TRUE(Near(shot.AtCanvas(636, 864), RED)) << Describe(shot.AtCanvas(636, 864));
    // World (-1.5, 0.5) is canvas 540 - 288 = 252 and 960 - 96 = 864.
    EXPECT_TRUE(Near(shot.AtCanvas(252, 864), YELLOW)) << Describe(shot.AtCanvas(252, 864));
    // The free sprite at world (0, 3): one unit across, centred there.
    EXPECT_TRUE(Near(shot.AtCanvas(540, 384), GREEN)) << Describe(shot.AtCanvas(540, 384));
    // Half a unit is 96 canvas pixels, so 110 to the right is just past the sprite's edge.
    EXPECT_FALSE(Near(shot.AtCanvas(540 + 110, 384), GREEN));

    EXPECT_TRUE(Near(shot.AtCanvas(130, 1480), CREAM)) << Describe(shot.AtCanvas(130, 1480));
    // Counts dark samples, since the exact shape of letters depends on the font. Cream is far too
    // light to count.
    EXPECT_GT(shot.DarkPixels({100, 1450, 880, 200}), 150);
    EXPECT_GT(shot.DarkPixels({100, 1650, 880, 200}), 150);
    // Centred text leaves the panel's ends bare.
    EXPECT_EQ(shot.DarkPixels({100, 1450, 60, 400}), 0);
}

TEST_F(ScreenshotTest, LetterboxesAWideOutputWithDarkBars)
{
    Shot shot(Save("wide", 800, 960));
    ASSERT_TRUE(shot.Loaded());
    // The canvas is 540 wide in the middle: bars of 130 on either side.
    for (int x : {0, 60, 125, 675, 740, 799})
    {
        // The canvas covers x 130 to 670, so 125 and 675 lie five pixels outside it. The three
        // channels together must stay below 60.
        Rgb bar = shot.At(x, 480);
        EXPECT_LT(bar.r + bar.g + bar.b, 60) << "x " << x << " " << Describe(bar);
    }
    // The same canvas points as in the plain picture; AtCanvas allows for the bars.
    EXPECT_TRUE(Near(shot.AtCanvas(828, 672), RED));
    EXPECT_TRUE(Near(shot.AtCanvas(540, 384), GREEN));
}

TEST_F(ScreenshotTest, ACanvasOfTheOutputsShapeFillsItWithoutBars)
{
    // A landscape canvas, 1920 x 1080 units, drawn at half size: the camera's ten units span the
    // height, its origin in the middle, and nothing of the output is bar.
    runtime.Ui().FitCanvasTo(960, 540);
    // Uses the same size the canvas was just fitted to; another shape would bring bars back.
    Shot shot(Save("landscape", 960, 540));
    ASSERT_TRUE(shot.Loaded());
    for (int x : {0, 5, 954, 959})
    {
        Rgb edge = shot.At(x, 270);
        EXPECT_GT(edge.r + edge.g + edge.b, 100) << "x " << x << " " << Describe(edge);
    }
    // Cell (1, 1) at canvas (960 + 1.5 * 108, 540 - 1.5 * 108), half that in the picture.
    EXPECT_TRUE(Near(shot.At(561, 189), RED)) << Describe(shot.At(561, 189));
    EXPECT_TRUE(Near(shot.At(480, 108), GREEN)) << Describe(shot.At(480, 108));
}

TEST_F(ScreenshotTest, TilesMeetWithoutSeamsAtAnyScaleAndDistanceFromTheOrigin)
{
    // A board a million cells out, seen at an odd scale: every pixel across it is still its colour,
    // and its edge lies where it should to the pixel.
    Scene& world = runtime.World();
    // Destroys during the loop but removes afterwards, so the list of objects isn't cut while it
    // is being walked.
    for (auto* object : world.Objects())
        if (!object->Get<Camera>())
            world.Destroy(*object);
    world.RemoveDestroyed();
    GameObject& camera = *world.Find("Camera");
    // Near a million, neighbouring floats are 1/16 apart. At about 139 pixels a unit that is
    // nearly nine pixels, so tile places rounded that coarsely would show as gaps or a shifted
    // edge. The camera's own position is a whole number and is held exactly.
    camera.SetPosition({1000000 - 3, 1000000, 0});
    camera.Get<Camera>()->SetOrthographicSize(3.3f);
    auto& layer = world.Create("Far").Add<TileLayer>();
    auto tile = std::make_shared<Tile>("green", Solid("green", GREEN, 7, 7));
    for (int x = 1000000 - 4; x < 1000000 + 4; ++x)
        for (int y = 1000000 - 5; y < 1000000 + 5; ++y)
            layer.SetTile({x, y}, tile);

    Shot shot(Save("far", 517, 931));
    ASSERT_TRUE(shot.Loaded());
    // The board's left edge is one unit left of the camera: canvas x 540 - 1920 / 6.6.
    const int edge = static_cast<int>((540 - 1920 / 6.6) * 517 / 1080.0);
    int off = 0;
    // Skipping 40 rows at top and bottom keeps clear of the bars, which are about six pixels high
    // at this size.
    for (int y = 40; y < shot.Height() - 40; y += 3)
    {
        // Wrong pixels are summed and checked once, so a seam gives one failure with a count
        // rather than thousands.
        for (int x = edge + 2; x < shot.Width() - 20; ++x)
            off += !Near(shot.At(x, y), GREEN);
        EXPECT_FALSE(Near(shot.At(edge - 2, y), GREEN)) << "y " << y;
    }
    EXPECT_EQ(off, 0);
}

TEST_F(ScreenshotTest, TintedBareImagesDimAndDefaultOnesDrawNothing)
{
    Scene& world = runtime.World();
    // An image with no picture but a set tint fills its rectangle with that tint: half-clear black
    // over the left half of the canvas. The one named Bare keeps its defaults and covers the right
    // half.
    auto& dim = world.Create("Dim").Add<Image>();
    dim.SetRect({0, 0, 540, 1920});
    dim.SetTint({0, 0, 0, 0.5f});
    world.Create("Bare").Add<Image>().SetRect({540, 0, 540, 1920});

    Shot shot(Save("dim"));
    ASSERT_TRUE(shot.Loaded());
    Rgb dimmed = shot.AtCanvas(252, 864);
    // Black at half strength halves the yellow sprite's channels, 0xe0 to 0x70 and so on.
    EXPECT_TRUE(Near(dimmed, (0xe0 / 2) << 24 | (0xc0 / 2) << 16 | (0x20 / 2) << 8 | 0xff, 6))
        << Describe(dimmed);
    // This tile lies under the bare image and must keep its full colour.
    EXPECT_TRUE(Near(shot.AtCanvas(828, 672), RED));
}

TEST_F(ScreenshotTest, ButtonsShowTheirStateAndGroupsFadeThem)
{
    Scene& world = runtime.World();
    // Gives the three states three different colours, so a single pixel tells which picture was
    // chosen.
    auto makeButton = [&](const std::string& name, Rect rect) -> Button&
    {
        auto& button = world.Create(name).Add<Button>();
        button.SetRect(rect);
        button.normalPicture = Solid("normal", GREEN);
        button.pressedPicture = Solid("pressed", BLUE);
        button.disabledPicture = Solid("disabled", PURPLE);
        return button;
    };
    makeButton("Normal", {0, 0, 300, 200});
    // No release follows, so the button is still held down when the picture is saved.
    makeButton("Pressed", {300, 0, 300, 200}).PointerDown();
    makeButton("Disabled", {600, 0, 300, 200}).SetInteractable(false);
    GameObject& faded = world.Create("Faded");
    // The alpha is set on the parent alone; the image below it is created as its child and has to
    // take it over.
    faded.Add<WidgetGroup>().SetAlpha(0);
    world.Create("Hidden", &faded).Add<Image>(Solid("hidden", YELLOW)).SetRect({0, 200, 1080, 200});

    Shot shot(Save("buttons"));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(Near(shot.AtCanvas(150, 100), GREEN)) << Describe(shot.AtCanvas(150, 100));
    EXPECT_TRUE(Near(shot.AtCanvas(450, 100), BLUE)) << Describe(shot.AtCanvas(450, 100));
    EXPECT_TRUE(Near(shot.AtCanvas(750, 100), PURPLE)) << Describe(shot.AtCanvas(750, 100));
    // The wider tolerance makes this check stricter: even a colour merely close to yellow fails
    // it.
    EXPECT_FALSE(Near(shot.AtCanvas(540, 300), YELLOW, 40));
}

TEST_F(ScreenshotTest, AnOpenDropdownListsItsOptionsOverEverything)
{
    Scene& world = runtime.World();
    auto& dropdown = world.Create("Languages").Add<Dropdown>();
    dropdown.SetRect({240, 300, 600, 100});
    dropdown.SetOptions({"English", "Deutsch", "Русский"});
    dropdown.SetOpen(true);
    // Drawn after the drop-down, yet the open list lies above it.
    world.Create("Later").Add<Image>(Solid("green", GREEN)).SetRect({0, 500, 1080, 100});

    Shot shot(Save("dropdown"));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_GT(shot.DarkPixels(dropdown.CanvasRect()), 20);
    for (int i = 0; i < 3; ++i)
    {
        Rect row = dropdown.OptionRect(i);
        EXPECT_GT(shot.DarkPixels(row), 20) << "option " << i;
        // Taken 30 units in from the row's right end, to miss the words. The green image made
        // later sums to 288, so a total above 600 proves that the light list lies over it.
        Rgb face = shot.AtCanvas(row.x + row.width - 30, row.y + row.height / 2);
        EXPECT_GT(face.r + face.g + face.b, 600) << "option " << i << " " << Describe(face);
    }
}

TEST_F(ScreenshotTest, ReportsAFileThatCannotBeWritten)
{
    std::string error;
    EXPECT_FALSE(Screenshot::Save(runtime, "/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
    // A width of 0 is refused too, and the message names the size asked for. In both cases the
    // failure comes back as false with a text.
    EXPECT_FALSE(
        Screenshot::Save(runtime, std::filesystem::path(::testing::TempDir()) / "x.png", error, 0, 960));
    EXPECT_NE(error.find("0 x 960"), std::string::npos) << error;
}

} // namespace
