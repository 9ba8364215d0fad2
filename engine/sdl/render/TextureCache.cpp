/*
 * Hands out textures for pictures at given sizes, making each on its first request and keeping it
 * in a map. Get looks up, drops a stale entry, has Make upload the pixels and calls Trim when the
 * byte total passes its bound. The map holds bare texture pointers, so each path that erases an
 * entry also destroys its texture and corrects the shared byte count.
 */
#include "engine/sdl/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/sdl/render/PictureScaler.h"
#include "engine/sdl/render/PictureSurface.h"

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

// The textures belong to the renderer, so it must still exist when the cache goes.
TextureCache::~TextureCache()
{
    Clear();
}

PictureTexture TextureCache::Make(Picture picture)
{
    PictureTexture made;
    // Alpha is the lowest byte of a pixel: 0x102030ff counts as opaque, 0x10203080 does not.
    made.opaque = std::all_of(picture.pixels.begin(), picture.pixels.end(),
                              [](std::uint32_t pixel) { return (pixel & 0xff) == 0xff; });
    // Copied first, because the picture is moved away before the message may need its name.
    const std::string name = picture.name;
    made.texture = PictureSurface::CreateTexture(renderer, std::move(picture));
    if (!made.texture)
    {
        Log::Error("Picture \"" + name + "\" cannot be drawn: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    return made;
}

PictureTexture TextureCache::Get(const PictureRef& picture, int width, int height, double now)
{
    if (!picture || width <= 0 || height <= 0)
        return {};
    const Key key{picture.get(), width, height};
    auto found = entries.find(key);
    // The key holds only an address. If its earlier picture is gone, the weak pointer locks to
    // null, which differs from the picture asked for, so the old texture is replaced.
    if (found != entries.end() && found->second.picture.lock() != picture)
    {
        Destroy(found->second.texture);
        bytes -= found->second.bytes;
        entries.erase(found);
        found = entries.end();
    }
    if (found == entries.end())
    {
        // A picture held at this very size is uploaded from a copy of it; any other is painted or
        // resized for it, and those pixels are gone once the texture holds them.
        const bool own = width == picture->width && height == picture->height &&
                         picture->pixels.size() == static_cast<std::size_t>(width) * height;
        // A failed picture is remembered too, so its error is logged once.
        Entry entry{picture, own ? Make(*picture) : Make(PictureScaler::AtSize(*picture, width, height)),
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, now};
        // A 100 x 50 texture counts 20000 bytes. A failed one counts the same, so removal can
        // subtract the stored figure without asking which it was.
        bytes += entry.bytes;
        found = entries.emplace(key, std::move(entry)).first;
        // The entry just made is used now, so trimming spares it (and its iterator).
        if (bytes > maxBytes)
            Trim(now);
    }
    found->second.lastUsed = now;
    return found->second.texture;
}

template <class Drop> void TextureCache::DropIf(Drop drop)
{
    std::erase_if(entries,
                  [&](const auto& item)
                  {
                      // The texture is destroyed inside the test, while the entry still exists;
                      // erasing the entry alone would leak it.
                      const Entry& entry = item.second;
                      if (!drop(entry))
                          return false;
                      Destroy(entry.texture);
                      bytes -= entry.bytes;
                      return true;
                  });
}

void TextureCache::Evict(double now)
{
    DropIf([now](const Entry& entry)
           { return entry.picture.expired() || now - entry.lastUsed > EVICT_AFTER_SECONDS; });
}

void TextureCache::DropUnusedSince(double since)
{
    DropIf([since](const Entry& entry) { return entry.picture.expired() || entry.lastUsed < since; });
}

void TextureCache::Trim(double now)
{
    while (bytes > maxBytes)
    {
        const auto oldest = std::min_element(entries.begin(), entries.end(),
                                             [](const auto& a, const auto& b)
                                             { return a.second.lastUsed < b.second.lastUsed; });
        // Stops even above the bound once the oldest entry was used now: with uses at 3 and 7 and
        // now at 7, the first goes and the second stays.
        if (oldest == entries.end() || oldest->second.lastUsed >= now)
            return;
        Destroy(oldest->second.texture);
        bytes -= oldest->second.bytes;
        entries.erase(oldest);
    }
}

void TextureCache::Clear()
{
    for (auto& [key, entry] : entries)
        Destroy(entry.texture);
    entries.clear();
    bytes = 0;
}

} // namespace engine
