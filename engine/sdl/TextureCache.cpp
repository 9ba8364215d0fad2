#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/sdl/PictureSurface.h"

#include <SDL.h>

namespace engine
{

TextureCache::~TextureCache()
{
    Clear();
}

SDL_Texture* TextureCache::Get(const PictureRef& picture)
{
    if (!picture)
        return nullptr;
    auto found = entries.find(picture.get());
    if (found != entries.end())
    {
        if (found->second.picture.lock() == picture)
            return found->second.texture;
        if (found->second.texture)
            SDL_DestroyTexture(found->second.texture);
        entries.erase(found);
    }
    if (entries.size() >= pruneAt)
    {
        Prune();
        pruneAt = entries.size() * 2 + 64;
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = PictureSurface::Create(*picture))
    {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture)
    {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    else
        Log::Error("Picture \"" + picture->name + "\" cannot be drawn: " + SDL_GetError());
    // A failed picture is remembered too, so its error is logged once.
    entries[picture.get()] = Entry{picture, texture};
    return texture;
}

void TextureCache::Prune()
{
    for (auto it = entries.begin(); it != entries.end();)
    {
        if (it->second.picture.expired())
        {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        }
        else
            ++it;
    }
}

void TextureCache::Clear()
{
    for (auto& [key, entry] : entries)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    entries.clear();
}

} // namespace engine
