/*
 * Keeps rendered texts in a map, where Get renders on a miss and stamps the time that Evict later
 * judges by.
 */
#include "engine/sdl/render/TextCache.h"

#include <SDL.h>

namespace engine
{

void TextImage::TextureDeleter::operator()(SDL_Texture* texture) const
{
    if (texture)
        SDL_DestroyTexture(texture);
}

const TextImage& TextCache::Get(const TextKey& key, double now, const Render& render)
{
    auto found = entries.find(key);
    if (found == entries.end())
        found = entries.emplace(key, Entry{render(key), now}).first;
    found->second.lastUsed = now;
    return found->second.image;
}

int TextCache::Evict(double now)
{
    // A text last used at 10 stays at 15 and goes at 15.1.
    return static_cast<int>(std::erase_if(entries, [now](const auto& entry)
                                          { return now - entry.second.lastUsed > EVICT_AFTER_SECONDS; }));
}

} // namespace engine
