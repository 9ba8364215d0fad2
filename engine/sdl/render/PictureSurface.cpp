/*
 * Prepares pictures for SDL and makes surfaces, textures and reduced copies from them. Create and
 * CreateTexture follow the same path: check the pixels, allocate the SDL object, let ToArgb bleed
 * the edges and reorder the channels, then upload and turn blending on. Shrink stands apart and
 * returns a picture in the original channel order.
 */
#include "engine/sdl/render/PictureSurface.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace engine
{

namespace
{
constexpr std::uint32_t Alpha(std::uint32_t pixel)
{
    return pixel & 0xff;
}

bool HasPixels(const Picture& picture)
{
    // The pixel count must match the dimensions, because the loops and uploads below index by
    // width and height alone.
    return picture.width > 0 && picture.height > 0 &&
           picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height;
}

// Bled and turned from 0xRRGGBBAA into ARGB8888 in the picture's own pixels.
void ToArgb(Picture& picture)
{
    // Bleeding must come first: it reads alpha from the low byte, which the rotation below moves
    // to the top. 0x11223344 becomes 0x44112233.
    PictureSurface::BleedEdgesInPlace(picture);
    for (std::uint32_t& pixel : picture.pixels)
        pixel = (pixel >> 8) | (pixel << 24);
}
} // namespace

std::vector<std::uint32_t> PictureSurface::BleedEdges(const Picture& picture)
{
    Picture bled = picture;
    BleedEdgesInPlace(bled);
    // A member of a local is not moved implicitly on return; without std::move the pixels would be
    // copied.
    return std::move(bled.pixels);
}

void PictureSurface::BleedEdgesInPlace(Picture& picture)
{
    const int width = picture.width;
    const int height = picture.height;
    if (!HasPixels(picture))
        return;
    // Only fully transparent pixels change, and they keep alpha 0, so they weigh nothing in their
    // neighbours' sums: working in place reads exactly what a copy would.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            if (Alpha(picture.At(x, y)) != 0)
                continue;
            // Weighted by alpha, so a faint anti-aliased neighbour counts for little.
            std::uint32_t r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const std::uint32_t p = picture.At(nx, ny);
                    const std::uint32_t a = Alpha(p);
                    // Sums fit 32 bits: nine pixels at 255 * 255 each reach only 585,225.
                    r += (p >> 24) * a;
                    g += ((p >> 16) & 0xff) * a;
                    b += ((p >> 8) & 0xff) * a;
                    weight += a;
                }
            // Without a visible neighbour the pixel is left alone, so colour spreads just one
            // pixel outwards. With one red neighbour at alpha 255 and one blue at 85, the weight
            // is 340 and the result is 0xBF003F00, alpha still 0.
            if (weight > 0)
                picture.pixels[static_cast<std::size_t>(y) * width + x] =
                    ((r / weight) << 24) | ((g / weight) << 16) | ((b / weight) << 8);
        }
}

SDL_Surface* PictureSurface::Create(Picture picture)
{
    if (!HasPixels(picture))
        return nullptr;
    // ARGB8888 is what renderers take natively, and what SDL's software blitters blend fastest.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    ToArgb(picture);
    SDL_LockSurface(surface);
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width) * 4);
    SDL_UnlockSurface(surface);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

SDL_Texture* PictureSurface::CreateTexture(SDL_Renderer* renderer, Picture picture)
{
    if (!HasPixels(picture))
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    if (!texture)
        return nullptr;
    ToArgb(picture);
    if (SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4) != 0)
    {
        // The texture is destroyed here because the caller gets null and could not free it.
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

Picture PictureSurface::Shrink(const Picture& picture, int maxSide)
{
    // The longer side divided by maxSide, rounded up: 100 x 50 with maxSide 32 gives 131 / 32 = 4.
    // The inner max keeps the divisor above zero.
    const int factor =
        std::max((std::max(picture.width, picture.height) + maxSide - 1) / std::max(maxSide, 1), 1);
    if (factor == 1)
        return picture;
    Picture small;
    small.name = picture.name;
    // Division rounds down, so every block lies wholly inside the source. At factor 4, 100 x 50
    // becomes 25 x 12 and the last two source rows are not read.
    small.width = picture.width / factor;
    small.height = picture.height / factor;
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
        {
            // Averaged with alpha weights: transparent black must not darken the edge.
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            // The sums are 64-bit because a large block outgrows 32 bits: at factor 300 a channel
            // can reach 90,000 * 65,025, about 5.9 billion.
            for (int sy = 0; sy < factor; ++sy)
                for (int sx = 0; sx < factor; ++sx)
                {
                    const std::uint32_t p = picture.At(x * factor + sx, y * factor + sy);
                    const std::uint32_t pa = Alpha(p);
                    r += (p >> 24) * pa;
                    g += ((p >> 16) & 0xff) * pa;
                    b += ((p >> 8) & 0xff) * pa;
                    a += pa;
                }
            const std::uint64_t count = static_cast<std::uint64_t>(factor) * factor;
            // Alpha is averaged over the whole block, but colour is divided by the alpha sum. One
            // opaque red pixel among three transparent ones gives alpha 255 / 4 = 63 and full red,
            // 0xFF00003F.
            std::uint32_t pixel = static_cast<std::uint32_t>(a / count);
            if (a > 0)
                pixel |= static_cast<std::uint32_t>((r / a) << 24 | (g / a) << 16 | (b / a) << 8);
            small.pixels[static_cast<std::size_t>(y) * small.width + x] = pixel;
        }
    return small;
}

} // namespace engine
