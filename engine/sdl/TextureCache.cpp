/*
 * Turns pictures into SDL textures and keeps them in two maps: one by picture address for the
 * original size, one by address and size for resized copies. Both lookups compare the stored weak
 * reference with the picture asked for before reusing a texture, and make a new one otherwise.
 * Original-size entries are pruned as their map grows, while resized ones go only when Evict or
 * Clear is called. Returned textures are plain pointers that dangle once their entry is dropped,
 * and the renderer must outlive the cache, since destroying it frees its textures.
 */
#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/sdl/PictureScaler.h"
#include "engine/sdl/PictureSurface.h"

#include <SDL.h>
#include <algorithm>

namespace engine
{

namespace
{
void Destroy(const PictureTexture& texture)
{
    if (texture.texture)
        SDL_DestroyTexture(texture.texture);
}
} // namespace

TextureCache::~TextureCache()
{
    Clear();
}

PictureTexture TextureCache::Make(const Picture& picture)
{
    PictureTexture made;
    if (SDL_Surface* surface = PictureSurface::Create(picture))
    {
        made.texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (!made.texture)
    {
        Log::Error("Picture \"" + picture.name + "\" cannot be drawn: " + SDL_GetError());
        return made;
    }
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    // Alpha is the lowest byte: 0x112233ff is opaque, 0x11223380 is not, and one such pixel
    // settles it for the whole picture.
    made.opaque = std::all_of(picture.pixels.begin(), picture.pixels.end(),
                              [](std::uint32_t pixel) { return (pixel & 0xff) == 0xff; });
    return made;
}

PictureTexture TextureCache::Get(const PictureRef& picture)
{
    if (!picture)
        return {};
    auto found = entries.find(picture.get());
    if (found != entries.end())
    {
        // If the old picture is gone, lock() gives null, which cannot equal the non-null picture
        // at the reused address.
        if (found->second.picture.lock() == picture)
            return found->second.texture;
        Destroy(found->second.texture);
        entries.erase(found);
    }
    if (entries.size() >= pruneAt)
    {
        Prune();
        // Doubling keeps full scans rare: 10 survivors put the next one at 84 entries, 64
        // survivors at 192.
        pruneAt = entries.size() * 2 + 64;
    }
    // A failed picture is remembered too, so its error is logged once.
    Entry& entry = entries[picture.get()];
    entry = Entry{picture, Make(*picture), 0};
    return entry.texture;
}

PictureTexture TextureCache::GetSized(const PictureRef& picture, int width, int height, double now)
{
    if (!picture)
        return {};
    // The original size shares the entry in the other map, so it is not subject to timed eviction.
    if (width == picture->width && height == picture->height)
        return Get(picture);
    const SizedKey key{picture.get(), width, height};
    auto found = sized.find(key);
    if (found != sized.end() && found->second.picture.lock() != picture)
    {
        Destroy(found->second.texture);
        sized.erase(found);
        found = sized.end();
    }
    if (found == sized.end())
        found = sized.emplace(key, Entry{picture, Make(PictureScaler::Resize(*picture, width, height)), now})
                    .first;
    // Refreshed on hits too, so a size in steady use stays.
    found->second.lastUsed = now;
    return found->second.texture;
}

void TextureCache::Evict(double now)
{
    std::erase_if(sized,
                  [now](const auto& item)
                  {
                      const Entry& entry = item.second;
                      // Last used at 10, an entry survives until 15 and goes after that.
                      const bool drop = entry.picture.expired() || now - entry.lastUsed > EVICT_AFTER_SECONDS;
                      if (drop)
                          Destroy(entry.texture);
                      return drop;
                  });
}

void TextureCache::Prune()
{
    std::erase_if(entries,
                  [](const auto& item)
                  {
                      const bool drop = item.second.picture.expired();
                      if (drop)
                          Destroy(item.second.texture);
                      return drop;
                  });
}

void TextureCache::Clear()
{
    for (auto& [key, entry] : entries)
        Destroy(entry.texture);
    entries.clear();
    for (auto& [key, entry] : sized)
        Destroy(entry.texture);
    sized.clear();
}

} // namespace engine
