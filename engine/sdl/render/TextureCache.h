#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <memory>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine
{

// A picture's texture and whether every pixel of it is opaque (it may then be copied without
// blending).
struct PictureTexture
{
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// Textures of pictures at the sizes they are drawn at, keyed by picture and size, each made on
// first use: a picture with a painter is painted at that size, one with pixels only is resized
// (PictureScaler::AtSize); the pixels go as soon as the texture holds them. Entries hold their
// pictures weakly, so a picture freed and another made at the same address is never shown with
// the old texture. The cache is bounded three ways: textures unused for EVICT_AFTER_SECONDS go,
// DropUnusedSince frees what a new screen did not draw, and past a bound in bytes (MAX_BYTES unless
// told) the least recently used go first (never one used at the latest time given). Times are seconds on any
// clock that only goes forwards.
class TextureCache
{
public:
    static constexpr double EVICT_AFTER_SECONDS = 5;
    static constexpr std::size_t MAX_BYTES = std::size_t{48} << 20;

    explicit TextureCache(SDL_Renderer* renderer, std::size_t maxBytes = MAX_BYTES)
        : renderer(renderer), maxBytes(maxBytes)
    {
    }
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture at width x height pixels (linear filtering, alpha blending), marked as
    // used at `now`; no texture when it cannot be made. Owned by the cache.
    PictureTexture Get(const PictureRef& picture, int width, int height, double now);
    // Frees textures unused since `now` - EVICT_AFTER_SECONDS, and those of pictures gone.
    void Evict(double now);
    // Frees every texture not used at or after `since`.
    void DropUnusedSince(double since);
    void Clear();
    std::size_t Size() const { return entries.size(); }
    // Pixel memory held by the textures, four bytes a pixel.
    std::size_t Bytes() const { return bytes; }

private:
    struct Entry
    {
        std::weak_ptr<const Picture> picture;
        PictureTexture texture;
        std::size_t bytes = 0;
        double lastUsed = 0;
    };
    using Key = std::tuple<const Picture*, int, int>;

    PictureTexture Make(Picture picture);
    template <class Drop> void DropIf(Drop drop);
    // Frees the least recently used textures until the cache fits its bound, sparing those used at
    // `now`.
    void Trim(double now);

    SDL_Renderer* renderer;
    std::size_t maxBytes;
    std::map<Key, Entry> entries;
    std::size_t bytes = 0;
};

} // namespace engine
