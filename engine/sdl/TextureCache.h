#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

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

// One texture per picture, made on first use, kept as long as the picture lives. Entries hold
// their pictures weakly, so a picture freed and another made at the same address is never shown
// with the old texture. For renderers that cannot filter while they scale, it also keeps pictures
// resized to the sizes they are drawn at; those go when unused for EVICT_AFTER_SECONDS.
class TextureCache
{
public:
    static constexpr double EVICT_AFTER_SECONDS = 5;

    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture (linear filtering, alpha blending); no texture when it cannot be made.
    // Owned by the cache.
    PictureTexture Get(const PictureRef& picture);
    // The picture resized to width x height pixels; `now` in seconds for eviction.
    PictureTexture GetSized(const PictureRef& picture, int width, int height, double now);
    // Frees resized textures unused since `now` - EVICT_AFTER_SECONDS, and those of pictures gone.
    void Evict(double now);
    void Clear();
    std::size_t Size() const { return entries.size() + sized.size(); }

private:
    struct Entry
    {
        std::weak_ptr<const Picture> picture;
        PictureTexture texture;
        double lastUsed = 0;
    };
    using SizedKey = std::tuple<const Picture*, int, int>;

    PictureTexture Make(const Picture& picture);
    // Drops the entries of pictures that are gone.
    void Prune();

    SDL_Renderer* renderer;
    std::unordered_map<const Picture*, Entry> entries;
    std::map<SizedKey, Entry> sized;
    std::size_t pruneAt = 64;
};

} // namespace engine
