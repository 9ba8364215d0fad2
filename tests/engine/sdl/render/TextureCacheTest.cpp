// Picture textures are made at the sizes pictures are drawn at: a picture with a painter is painted
// there once per size, and the cache lets go of what the screen no longer draws.
#include "engine/sdl/render/TextureCache.h"

#include "engine/sdl/render/PictureScaler.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace engine;

namespace
{

// A picture designed at width x height that paints itself in one colour and notes every size it
// is painted at.
std::shared_ptr<Picture> Painted(int width, int height, std::vector<std::pair<int, int>>& sizes,
                                 std::uint32_t colour = 0x336699ffu)
{
    auto picture = std::make_shared<Picture>();
    picture->name = "painted";
    picture->width = width;
    picture->height = height;
    // The painter holds a reference to the caller's list, so that list must outlive the picture
    // and whatever may still call its painter. The colour is copied.
    picture->painter = [&sizes, colour](int w, int h)
    {
        sizes.emplace_back(w, h);
        return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour);
    };
    return picture;
}

TEST(PictureScalerTest, APainterPaintsAtTheSizeAskedForNearItsShapeAndSmallOnesAtTwice)
{
    std::vector<std::pair<int, int>> sizes;
    const auto picture = Painted(128, 128, sizes);
    const int small = PictureScaler::MAX_SUPERSAMPLED_SIDE;
    struct Case
    {
        int width, height;
        std::pair<int, int> painted;
    };
    // The cases lie on both sides of the limit. 59 x 58 is painted at 118 x 116 and brought down
    // again, while one side a single pixel over the limit is enough to be painted at its own size.
    // 100 x 99 is close enough to the square design to be painted without a detour.
    for (const Case& c :
         {Case{100, 99, {100, 99}}, Case{300, 301, {300, 301}}, Case{small + 1, small, {small + 1, small}},
          Case{small, small, {2 * small, 2 * small}}, Case{59, 58, {118, 116}}, Case{1, 1, {2, 2}}})
    {
        const Picture at = PictureScaler::AtSize(*picture, c.width, c.height);
        EXPECT_EQ(at.width, c.width);
        EXPECT_EQ(at.height, c.height);
        ASSERT_EQ(at.pixels.size(), static_cast<std::size_t>(c.width) * c.height);
        EXPECT_EQ(at.pixels, std::vector<std::uint32_t>(at.pixels.size(), 0x336699ffu));
        EXPECT_FALSE(at.painter) << "what comes back is pixels only";
        ASSERT_FALSE(sizes.empty());
        // The list grows over all cases, so only its last entry belongs to this one.
        EXPECT_EQ(sizes.back(), c.painted) << c.width << " x " << c.height;
    }
}

TEST(PictureScalerTest, AStretchIsPaintedAtThePicturesShapeAndThenResized)
{
    std::vector<std::pair<int, int>> sizes;
    const auto picture = Painted(100, 50, sizes);
    const Picture wide = PictureScaler::AtSize(*picture, 300, 50);
    EXPECT_EQ(wide.width, 300);
    EXPECT_EQ(wide.height, 50);
    ASSERT_EQ(sizes.size(), 1u);
    // The width needs 300 / 100 = 3 times the design and the height 50 / 50 = 1. The larger factor
    // wins, which gives 300 x 150, and the height is then squeezed to 50.
    EXPECT_EQ(sizes[0], std::pair(300, 150)) << "its own shape, as large as the wider side needs";
    for (std::uint32_t pixel : wide.pixels)
        EXPECT_EQ(pixel, 0x336699ffu);
}

TEST(PictureScalerTest, APictureOfPixelsAloneIsResized)
{
    Picture picture;
    picture.width = 4;
    picture.height = 2;
    // There is no painter here, so these 4 x 2 = 8 pixels are the only source.
    picture.pixels.assign(8, 0x102030ffu);
    const Picture at = PictureScaler::AtSize(picture, 2, 1);
    EXPECT_EQ(at.width, 2);
    EXPECT_EQ(at.pixels, std::vector<std::uint32_t>(2, 0x102030ffu));
}

class TextureCacheTest : public ::testing::Test
{
protected:
    TextureCacheTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          target(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr)
    {
        if (target)
            cache = std::make_unique<TextureCache>(target);
    }
    // The order matters: the cache's textures belong to the renderer and the renderer draws into
    // the surface, so each goes before what it depends on. This also runs for a skipped test,
    // where pointers may be null.
    ~TextureCacheTest() override
    {
        cache.reset();
        if (target)
            SDL_DestroyRenderer(target);
        if (surface)
            SDL_FreeSurface(surface);
    }
    // A skip raised here keeps the test body from running, so the tests may use the cache without
    // checking it.
    void SetUp() override
    {
        if (!cache)
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    }

    // Members are initialised in this order, and the renderer is made from the surface, so the
    // surface must stay first.
    SDL_Surface* surface;
    SDL_Renderer* target;
    std::unique_ptr<TextureCache> cache;
    std::vector<std::pair<int, int>> sizes;
};

TEST_F(TextureCacheTest, PaintsEachPictureOnceAtEachSizeItIsDrawnAt)
{
    const auto picture = Painted(128, 128, sizes);
    const PictureTexture first = cache->Get(picture, 99, 99, 0);
    ASSERT_TRUE(first.texture);
    EXPECT_TRUE(first.opaque);
    // The last argument is the time of drawing. A later time finds the same texture, while one
    // pixel less in width makes a second one.
    EXPECT_EQ(cache->Get(picture, 99, 99, 1).texture, first.texture);
    EXPECT_NE(cache->Get(picture, 98, 99, 1).texture, first.texture);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{99, 99}, {98, 99}}));
    EXPECT_EQ(cache->Size(), 2u);
    // At 4 bytes a pixel this is (9801 + 9702) * 4 = 78012 bytes.
    EXPECT_EQ(cache->Bytes(), std::size_t{99 * 99 + 98 * 99} * 4);
    EXPECT_TRUE(picture->pixels.empty()) << "the picture itself keeps no pixels";
}

TEST_F(TextureCacheTest, FreesWhatANewScreenDoesNotDrawAndWhatGoesUnusedForAWhile)
{
    const auto menu = Painted(128, 128, sizes), level = Painted(64, 64, sizes);
    cache->Get(menu, 32, 32, 0);
    cache->Get(level, 16, 16, 1);
    // The menu was last drawn at 0 and goes. The level was drawn at exactly 1 and stays, so the
    // given moment itself counts as used.
    cache->DropUnusedSince(1);
    EXPECT_EQ(cache->Size(), 1u);
    EXPECT_EQ(cache->Bytes(), std::size_t{16 * 16 * 4});
    // The level was last used at 1: this is half a second before its time is up, and the next call
    // is a second after.
    cache->Evict(1 + TextureCache::EVICT_AFTER_SECONDS - 0.5);
    EXPECT_EQ(cache->Size(), 1u);
    cache->Evict(2 + TextureCache::EVICT_AFTER_SECONDS);
    EXPECT_EQ(cache->Size(), 0u);
    EXPECT_EQ(cache->Bytes(), 0u);
    // Asked for again, it is painted again.
    cache->Get(menu, 32, 32, 10);
    EXPECT_EQ(sizes.size(), 3u);
}

TEST_F(TextureCacheTest, StaysWithinItsBoundOldestFirstButKeepsWhatIsInUse)
{
    // Room for four pictures of 16 x 16: the fifth pushes out the oldest.
    TextureCache small(target, 4 * 16 * 16 * 4);
    std::vector<std::shared_ptr<Picture>> pictures;
    // The index is also the time, so each picture has a different age and the first is the oldest.
    for (int i = 0; i < 5; ++i)
    {
        pictures.push_back(Painted(16, 16, sizes));
        ASSERT_TRUE(small.Get(pictures.back(), 16, 16, i).texture);
    }
    EXPECT_EQ(small.Size(), 4u);
    EXPECT_EQ(small.Bytes(), std::size_t{4 * 16 * 16 * 4});
    small.Get(pictures[0], 16, 16, 5);
    EXPECT_EQ(sizes.size(), 6u) << "the oldest went first and is painted again";
    // Everything drawn at one moment stays, even past the bound.
    for (const auto& picture : pictures)
        small.Get(picture, 16, 16, 6);
    // Five textures take 5120 bytes against a bound of 4096, but all were drawn at time 6, so none
    // may go.
    EXPECT_EQ(small.Size(), 5u);
}

TEST_F(TextureCacheTest, APictureGoneIsNeverShownThroughAnotherAtItsAddress)
{
    auto picture = Painted(8, 8, sizes, 0xff0000ffu);
    cache->Get(picture, 8, 8, 0);
    picture.reset();
    // No time has passed since the drawing, so age cannot be what removes the texture.
    cache->Evict(0);
    EXPECT_EQ(cache->Size(), 0u) << "the texture of a freed picture goes at the next eviction";
}

} // namespace
