// A renderer that draws only changes: an unchanged frame draws nothing, and every kind of change
// (picture, place, tint, text, fill, the world's sprites) draws the frame again.
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/sdl/render/SceneRenderer.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace engine;

namespace
{

// Makes an 8 by 8 picture of one flat colour, packed as red, green, blue, alpha from the high byte
// down: 0xff0000ff is solid red, 0x00ff0080 a half-clear green. Each call returns a new picture
// under the same name, so the tests tell pictures apart by object and pixels, not by name.
PictureRef Square(std::uint32_t pixel)
{
    auto picture = std::make_shared<Picture>();
    picture->name = "square";
    picture->width = picture->height = 8;
    // 64 is 8 * 8 and must follow the width and height set above.
    picture->pixels.assign(64, pixel);
    return picture;
}

// Keeps two outputs in memory, with no window: one drawn only where it changed, one drawn whole.
// Tests that care about pixels feed both the same scene and compare; the others use the first
// output alone and ask whether it drew.
class DrawOnlyChangesTest : public ::testing::Test
{
protected:
    // Both outputs are 270 x 480, a quarter of the 1080 x 1920 canvas, so four canvas units make
    // one pixel. Every step checks the one before; if SDL fails, the scene renderer stays empty,
    // and the tests assert on that before using it.
    DrawOnlyChangesTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
          target(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr),
          wholeSurface(SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
          wholeTarget(wholeSurface ? SDL_CreateSoftwareRenderer(wholeSurface) : nullptr)
    {
        if (target)
        {
            // Only this renderer is told to draw changes; `whole` below keeps the default of
            // drawing each frame.
            renderer = std::make_unique<SceneRenderer>(target);
            renderer->SetDrawOnlyChanges(true);
        }
        if (wholeTarget)
            whole = std::make_unique<SceneRenderer>(wholeTarget);
    }
    ~DrawOnlyChangesTest() override
    {
        // Teardown runs from user to used: the scene renderers go before the SDL renderers they
        // were given, and those before the surfaces they draw into.
        renderer.reset();
        whole.reset();
        for (SDL_Renderer* each : {target, wholeTarget})
            if (each)
                SDL_DestroyRenderer(each);
        for (SDL_Surface* each : {surface, wholeSurface})
            if (each)
                SDL_FreeSurface(each);
    }

    // Whether two outputs of the same size and format hold the same pixels.
    static bool SamePixels(SDL_Surface* a, SDL_Surface* b)
    {
        // SDL asks for a surface to be locked before its pixels are read directly. The comparison
        // takes pitch * height bytes from both, at least 270 * 4 * 480 here, so the two must share
        // size and format or it would read past the smaller one.
        SDL_LockSurface(a);
        SDL_LockSurface(b);
        const bool same =
            std::memcmp(a->pixels, b->pixels,
                        static_cast<std::size_t>(a->pitch) * static_cast<std::size_t>(a->h)) == 0;
        SDL_UnlockSurface(b);
        SDL_UnlockSurface(a);
        return same;
    }

    // The world drawn on both outputs, only where it changed and whole: whether the first drew;
    // either way both must hold the same pixels.
    bool BothFrames(const Scene& world)
    {
        // The whole output is drawn even when the first one rests, so the comparison also covers
        // skipped frames: a frame that draws nothing must still leave the right picture standing.
        const bool drew = WorldFrame(*renderer, world);
        WorldFrame(*whole, world);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return one.
        EXPECT_TRUE(SamePixels(surface, wholeSurface));
        return drew;
    }
    // Takes the renderer as an argument so that both outputs go through exactly the same calls,
    // and passes on what EndFrame says about having drawn.
    static bool WorldFrame(SceneRenderer& r, const Scene& world)
    {
        r.BeginFrame(Canvas::PORTRAIT);
        r.DrawWorld(world);
        return r.EndFrame();
    }

    // Whether a frame with what `draw` draws over the canvas was drawn.
    bool Frame(const std::function<void(SceneRenderer&)>& draw)
    {
        // The answer can come only from EndFrame, after `draw` has made its calls, because a frame
        // is compared as a whole: a shape left out shows only once the frame is complete.
        renderer->BeginFrame(Canvas::PORTRAIT);
        draw(*renderer);
        return renderer->EndFrame();
    }

    // Members are initialized in the order they are declared, whatever the constructor's list
    // says. Each SDL renderer is made from its surface, so the surface has to stay declared above
    // it.
    SDL_Surface* surface;
    SDL_Renderer* target;
    std::unique_ptr<SceneRenderer> renderer;
    // The same output drawn whole every frame, to compare with.
    SDL_Surface* wholeSurface;
    SDL_Renderer* wholeTarget;
    std::unique_ptr<SceneRenderer> whole;
    // Shared by the frames of a test, so that drawing `red` twice hands over the same picture
    // object both times.
    PictureRef red = Square(0xff0000ff);
    PictureRef blue = Square(0x0000ffff);
};

TEST_F(DrawOnlyChangesTest, AnUnchangedFrameDrawsNothingAndAChangeDrawsAgain)
{
    ASSERT_TRUE(renderer);
    const Rect place{100, 100, 200, 200};
    // Three shapes of different kinds. Cases vary the picture, place or tint of the middle one,
    // while the fill and the triangle stay the same and must not count as changes.
    auto base = [&](SceneRenderer& r, const PictureRef& picture, Rect rect, Color tint)
    {
        r.FillRect({0, 0, 1080, 200}, {0.2f, 0.3f, 0.4f, 1});
        r.DrawPicture(picture, rect, tint, false);
        r.FillTriangle({0, 0}, {100, 0}, {0, 100}, {1, 1, 1, 1});
    };
    struct Case
    {
        const char* change;
        std::function<void(SceneRenderer&)> draw;
    };
    const Case cases[] = {
        {"another picture", [&](SceneRenderer& r) { base(r, blue, place, {}); }},
        {"another place",
         [&](SceneRenderer& r) {
             // Ten canvas units to the right, which is 2.5 pixels on this output.
             base(r, red, {110, 100, 200, 200}, {});
         }},
        {"another tint",
         [&](SceneRenderer& r) {
             base(r, red, place, {1, 1, 1, 0.5f});
         }},
        {"one more fill",
         [&](SceneRenderer& r)
         {
             // The first three shapes equal those of the frame before, so only the extra fourth
             // one tells the two frames apart.
             base(r, red, place, {});
             r.FillRect({0, 300, 50, 50}, {0, 0, 0, 1});
         }},
        {"something left out", [&](SceneRenderer& r) { r.DrawPicture(red, place, {}, false); }},
    };
    auto original = [&](SceneRenderer& r) { base(r, red, place, {}); };
    for (const Case& c : cases)
    {
        // This result isn't checked: the call just puts the original on the output, whatever the
        // case before left there. Then the same frame must rest, the changed one must draw, and
        // the changed one again must rest, because it has become the frame to compare with.
        Frame(original);
        EXPECT_FALSE(Frame(original)) << c.change;
        EXPECT_TRUE(Frame(c.draw)) << c.change;
        EXPECT_FALSE(Frame(c.draw)) << c.change << ", twice";
    }
    // The last case left a frame with shapes missing, so the original is drawn first. Otherwise
    // the draw after Invalidate could be explained by the change alone.
    Frame(original);
    renderer->Invalidate();
    EXPECT_TRUE(Frame(original)) << "an exposed window is drawn again";
    EXPECT_FALSE(Frame(original));
}

TEST_F(DrawOnlyChangesTest, AChangedTextDrawsAgain)
{
    ASSERT_TRUE(renderer);
    auto text = [](const char* words, Color color)
    {
        // Captures by copy, since the returned function runs after `color` has gone out of scope.
        // `words` is copied as a bare pointer, which is enough for string literals, as they live
        // as long as the program.
        return [words, color](SceneRenderer& r)
        {
            TextStyle style;
            style.color = color;
            r.DrawText(words, {0, 0, 1080, 200}, style);
        };
    };
    Frame(text("Pushes: 1", {0, 0, 0, 1}));
    EXPECT_FALSE(Frame(text("Pushes: 1", {0, 0, 0, 1})));
    EXPECT_TRUE(Frame(text("Pushes: 2", {0, 0, 0, 1})));
    // The words stay the same and only the alpha drops, so the colour must count as part of the
    // text.
    EXPECT_TRUE(Frame(text("Pushes: 2", {0, 0, 0, 0.5f})));
}

TEST_F(DrawOnlyChangesTest, AMovedSpriteOrCameraDrawsAgain)
{
    ASSERT_TRUE(renderer);
    Runtime runtime;
    GameObject& camera = runtime.World().Create("camera");
    camera.Add<Camera>();
    GameObject& piece = runtime.World().Create("piece");
    piece.Add<SpriteDisplay>(red);
    // DrawWorld is called for each frame even if nothing moved; false therefore means that the
    // renderer found no difference, not that it was asked for nothing.
    auto frame = [&] { return Frame([&](SceneRenderer& r) { r.DrawWorld(runtime.World()); }); };
    frame();
    EXPECT_FALSE(frame());
    piece.SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    // The piece stands still, but a moved view puts it elsewhere on the output.
    camera.SetPosition({0.25f, 0, -10});
    EXPECT_TRUE(frame());
    // Nothing new appears here, yet the frame must be drawn to take the hidden piece off the
    // output.
    piece.SetActive(false);
    EXPECT_TRUE(frame());
}

TEST_F(DrawOnlyChangesTest, DrawingEveryFrameIsTheDefault)
{
    ASSERT_TRUE(target);
    // A second renderer on the same SDL target, without SetDrawOnlyChanges. The three frames are
    // identical, so it is the default mode alone that makes each of them draw.
    SceneRenderer every(target);
    for (int i = 0; i < 3; ++i)
    {
        every.BeginFrame(Canvas::PORTRAIT);
        every.FillRect({0, 0, 10, 10}, {});
        EXPECT_TRUE(every.EndFrame());
    }
}

TEST_F(DrawOnlyChangesTest, DrawingOnlyTheChangedPartGivesTheWholeFramesPixels)
{
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(whole);
    Runtime runtime;
    runtime.World().Create("camera").Add<Camera>();
    GameObject& piece = runtime.World().Create("piece");
    piece.Add<SpriteDisplay>(red);
    auto scene = [&](SceneRenderer& r, const char* words, float triangleX)
    {
        r.BeginFrame(Canvas::PORTRAIT);
        // See-through on purpose: blending this band over its own earlier result would shift the
        // colour, so a changed part that isn't rebuilt from the bottom shows up in the comparison.
        r.FillRect({0, 0, 1080, 300}, {0.2f, 0.3f, 0.4f, 0.7f});
        r.DrawWorld(runtime.World());
        TextStyle style;
        r.DrawText(words, {0, 0, 1080, 200}, style);
        // The uneven sizes put the edges between pixels: 101.5 units are 25.375 pixels wide. A
        // changed area rounded too small would leave old edge pixels behind.
        r.FillTriangle({triangleX, 1500}, {triangleX + 101.5f, 1500}, {triangleX, 1633.3f}, {1, 1, 0, 0.5f});
        return r.EndFrame();
    };
    // Only the first renderer needs a frame to start from; the other one draws the full picture
    // each time.
    scene(*renderer, "Pushes: 1", 100);
    const std::pair<float, const char*> steps[] = {
        {0.37f, "Pushes: 1"}, {1.1f, "Pushes: 2"}, {1.6f, "Pushes: 2"}};
    float triangleX = 100;
    for (const auto& [x, words] : steps)
    {
        piece.SetPosition({x, 0.2f, 0});
        // Moves the triangle 3.425 pixels a step, from 100 to 113.7, 127.4 and 141.1, so the old
        // and new places overlap.
        triangleX += 13.7f;
        EXPECT_TRUE(scene(*renderer, words, triangleX));
        scene(*whole, words, triangleX);
        const bool same = SamePixels(surface, wholeSurface);
        EXPECT_TRUE(same) << "after moving the piece to " << x;
    }
}

TEST_F(DrawOnlyChangesTest, AnUnchangedTileLayerDrawsNothingAndEachChangeOfItDrawsAgain)
{
    ASSERT_TRUE(renderer);
    Runtime runtime;
    runtime.World().Create("camera").Add<Camera>();
    TileLayer& layer = runtime.World().Create("floor").Add<TileLayer>();
    const TileRef floor = std::make_shared<const Tile>("floor", red);
    const TileRef ice = std::make_shared<const Tile>("ice", blue);
    for (int y = -3; y <= 3; ++y)
        for (int x = -3; x <= 3; ++x)
            layer.SetTile({x, y}, floor);
    auto frame = [&] { return Frame([&](SceneRenderer& r) { r.DrawWorld(runtime.World()); }); };
    // The changes build on each other. Cell (1, 0) must still hold a floor tile when it is
    // cleared, or clearing it would change nothing.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a tile set",
         [&] {
             layer.SetTile({0, 0}, ice);
         }},
        {"a tile cleared",
         [&] {
             layer.SetTile({1, 0}, nullptr);
         }},
        {"another tint",
         [&] {
             layer.SetTint({1, 1, 1, 0.5f});
         }},
        {"all cleared and laid again",
         [&]
         {
             // Cell (0, 0) ends up with the ice it had before, but the 47 floor tiles still lying
             // around it are gone, so the frame has to be drawn.
             layer.ClearAllTiles();
             layer.SetTile({0, 0}, ice);
         }},
    };
    frame();
    EXPECT_FALSE(frame());
    for (const auto& [change, apply] : changes)
    {
        apply();
        EXPECT_TRUE(frame()) << change;
        EXPECT_FALSE(frame()) << change << ", twice";
    }
}

// Tiles under a moving piece, tiles changing and a moving camera: each frame drawn only where it
// changed must match the same frame drawn whole.
TEST_F(DrawOnlyChangesTest, DrawingOnlyTheChangedPartOverTilesGivesTheWholeFramesPixels)
{
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(whole);
    Runtime runtime;
    GameObject& camera = runtime.World().Create("camera");
    // Shows 8.6 units over 480 pixels, about 55.8 pixels a unit, so tile edges fall between
    // pixels, and the uneven camera position shifts them further.
    camera.Add<Camera>().SetOrthographicSize(4.3f);
    camera.SetPosition({0.31f, -0.17f, -10});
    TileLayer& floor = runtime.World().Create("floor").Add<TileLayer>();
    TileLayer& marks = runtime.World().Create("marks").Add<TileLayer>();
    marks.SetSortingOrder(1);
    const TileRef redTile = std::make_shared<const Tile>("red", red);
    const TileRef blueTile = std::make_shared<const Tile>("blue", blue);
    const TileRef seeThrough = std::make_shared<const Tile>("glass", Square(0x00ff0080));
    // A chequered field of 25 x 25 tiles, reaching well past the view wherever the camera goes in
    // this test. Comparing the remainder with 0 also holds for negative sums, where C++ gives -1
    // for odd ones.
    for (int y = -12; y <= 12; ++y)
        for (int x = -12; x <= 12; ++x)
            floor.SetTile({x, y}, (x + y) % 2 == 0 ? redTile : blueTile);
    marks.SetTile({1, 1}, seeThrough);
    GameObject& piece = runtime.World().Create("piece");
    // The half-clear piece shares order 1 with the marks, so where they overlap both renderers
    // must also settle the tie alike.
    piece.Add<SpriteDisplay>(Square(0xffffff80)).SetSortingOrder(1);
    auto scene = [&] { return BothFrames(runtime.World()); };
    scene();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the piece moves",
         [&] {
             piece.SetPosition({0.37f, 0.2f, 0});
         }},
        {"the piece moves again",
         [&] {
             piece.SetPosition({1.1f, 0.9f, 0});
         }},
        {"a floor tile changes under the piece",
         [&] {
             // Cell (1, 1) now holds glass in both layers with the half-clear piece above, so the
             // colour there depends on each layer being blended once, in order.
             floor.SetTile({1, 1}, seeThrough);
         }},
        {"a mark is cleared",
         [&] {
             marks.SetTile({1, 1}, nullptr);
         }},
        {"a mark is laid far off",
         [&] {
             // The cell spans x -3 to -2, while the view begins at 0.31 - 2.42 = -2.11. Only a
             // strip of about six pixels shows, and it still has to be drawn.
             marks.SetTile({-3, 2}, seeThrough);
         }},
        {"the piece moves onto the mark",
         [&] {
             piece.SetPosition({-2.6f, 2.45f, 0});
         }},
        {"the camera moves",
         [&] {
             camera.SetPosition({0.77f, 0.4f, -10});
         }},
        {"the floor is tinted",
         [&] {
             floor.SetTint({0.8f, 1, 1, 0.9f});
         }},
        {"the piece moves after all that",
         [&] {
             piece.SetPosition({-1.9f, 2.1f, 0});
         }},
    };
    for (const auto& [step, apply] : steps)
    {
        // Names the step when the pixel comparison inside BothFrames fails, as that check has no
        // message of its own.
        SCOPED_TRACE(step);
        apply();
        EXPECT_TRUE(scene()) << step;
    }
}

// Many sprites of one order over several filing squares, some overlapping across squares so that
// only creation order decides which lies on top: every kind of change, drawn only where it changed,
// must match the same frame drawn whole, and each change must draw once and then rest.
TEST_F(DrawOnlyChangesTest, DrawingOnlyChangedSpritesGivesTheWholeFramesPixels)
{
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(whole);
    Runtime runtime;
    Scene& world = runtime.World();
    GameObject& camera = world.Create("camera");
    // Shows 24.6 units from bottom to top and 13.84 across, so with the camera at x 0.4 the view
    // runs from -6.52 to 7.32.
    camera.Add<Camera>().SetOrthographicSize(12.3f);
    camera.SetPosition({0.4f, 0.3f, -10});
    const PictureRef glass = Square(0x00ff0080);
    // Plain pointers to sprites that the world owns, filled row by row from y -9 upwards, ten to a
    // row with x falling from 9: index 23 is the crate at x 3, y -3. The sprites must stay where
    // they are in memory while more objects are created.
    std::vector<SpriteDisplay*> pieces;
    // A grid of crates reaching over the squares' edges at 0 and +-8, each a little larger
    // than its cell, so neighbours overlap; made right to left so that creation order and
    // the squares' order disagree.
    for (int y = -9; y <= 9; y += 3)
        for (int x = 9; x >= -9; x -= 2)
        {
            GameObject& crate = world.Create("crate");
            crate.SetPosition({x + 0.5f, y + 0.5f, 0});
            auto& sprite = crate.Add<SpriteDisplay>((x + y) % 4 == 0 ? red : glass);
            sprite.SetSize(2.3f);
            pieces.push_back(&sprite);
        }
    GameObject& mover = world.Create("mover");
    auto& moving = mover.Add<SpriteDisplay>(Square(0xffffff80));
    moving.SetSize(1.5f);
    GameObject& banner = world.Create("banner");
    // At 40 units the banner covers the whole view from behind, so it shines through the glass
    // crates, and tinting it later changes the entire output.
    banner.Add<SpriteDisplay>(blue).SetSize(40);
    banner.Get<SpriteDisplay>()->SetSortingOrder(-1);
    // Set by the step in which a crate comes and used by the one after it, so these two must keep
    // their order.
    GameObject* later = nullptr;
    auto scene = [&] { return BothFrames(world); };
    scene();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a piece moves across a square's edge",
         [&] {
             // At 1.5 units wide the mover spans 6.85 to 8.35, across the square's edge at 8.
             mover.SetPosition({7.6f, 0.2f, 0});
         }},
        {"it moves on",
         [&] {
             // Its left side is now at 8.4 - 0.75 = 7.65, beyond the view's 7.32, so what has to
             // be drawn is the place it left.
             mover.SetPosition({8.4f, -0.3f, 0});
         }},
        {"a crate is tinted",
         [&] {
             pieces[3]->SetTint({1, 0.5f, 0.5f, 0.8f});
         }},
        {"a crate gets another picture", [&] { pieces[12]->SetPicture(blue); }},
        {"a crate is drawn aside",
         [&] {
             pieces[23]->SetDrawOffset({0.6f, -0.4f});
         }},
        {"a crate is drawn larger", [&] { pieces[21]->SetDrawScale(1.4f); }},
        {"a crate is hidden", [&] { pieces[33]->Object().SetActive(false); }},
        {"it is shown again", [&] { pieces[33]->Object().SetActive(true); }},
        {"a crate is put on top", [&] { pieces[40]->SetSortingOrder(2); }},
        {"a crate is destroyed",
         [&]
         {
             // From here on pieces[41] points to a sprite that is gone, so no later step may use
             // that index.
             world.Destroy(pieces[41]->Object());
             world.RemoveDestroyed();
         }},
        {"a crate comes",
         [&]
         {
             later = &world.Create("later");
             later->SetPosition({-3.5f, 2.1f, 0});
             later->Add<SpriteDisplay>(glass).SetSize(2.6f);
         }},
        {"the newest crate moves under others",
         [&] {
             later->SetPosition({-6.9f, 3.4f, 0});
         }},
        {"the banner behind everything is tinted",
         [&] {
             banner.Get<SpriteDisplay>()->SetTint({1, 1, 1, 0.6f});
         }},
        {"six crates far apart change at once",
         [&]
         {
             for (int i : {1, 13, 26, 35, 57, 64})
                 pieces[i]->SetTint({0.6f, 1, 0.6f, 1});
         }},
        {"more changes than are remembered",
         [&]
         {
             // The 2000 moves fall between two frames. The mover goes from x -5 to 4.995, and just
             // that last place may show, however many moves came before.
             for (int i = 0; i < 2000; ++i)
                 mover.SetPosition({-5 + i * 0.005f, 1, 0});
         }},
        {"the piece moves after all that",
         [&] {
             mover.SetPosition({1.3f, -6.2f, 0});
         }},
        {"the camera moves",
         [&] {
             camera.SetPosition({1.1f, -0.6f, -10});
         }},
    };
    for (const auto& [step, apply] : steps)
    {
        SCOPED_TRACE(step);
        apply();
        // The first frame must draw the change and the second must rest; BothFrames compares the
        // pixels both times.
        EXPECT_TRUE(scene()) << step;
        EXPECT_FALSE(scene()) << step << ", twice";
    }
    // What changes off the screen draws nothing.
    pieces[0]->SetTint({0.5f, 0.5f, 1, 1});
    // The view now ends at 1.1 + 6.92 = 8.02. This crate, 2.3 wide, moves from x 9.5 to 9.2, which
    // puts its left side at 8.05: a real move that stays just outside.
    pieces[10]->Object().SetPosition({9.2f, -5.5f, 0});
    EXPECT_FALSE(scene()) << "changes off the screen";
    // A setter given what it already holds, or a move to where it stands, changes nothing.
    mover.SetPosition(mover.Position());
    moving.SetTint(moving.Tint());
    moving.SetDrawScale(moving.DrawScale());
    EXPECT_FALSE(scene());
}

} // namespace
