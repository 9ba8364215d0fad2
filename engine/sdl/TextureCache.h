#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine
{

// One texture per picture, made on first use. Pictures never change, so a texture lives as long as
// its picture does; the entry holds the picture weakly, so a picture freed and another made at the
// same address is never shown with the old texture.
class TextureCache
{
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture (linear filtering, alpha blending), or null when it cannot be made.
    // Owned by the cache.
    SDL_Texture* Get(const PictureRef& picture);
    void Clear();
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry
    {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;
    };
    // Drops the entries of pictures that are gone.
    void Prune();

    SDL_Renderer* renderer;
    std::unordered_map<const Picture*, Entry> entries;
    std::size_t pruneAt = 64;
};

} // namespace engine
