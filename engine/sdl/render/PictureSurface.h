#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine
{

// Turns a picture into pixels fit for a linearly filtered texture. Pictures keep straight alpha with
// black under their fully transparent pixels; filtering mixes those into the edges as a dark
// fringe. So each fully transparent pixel takes the colour of its visible neighbours (its alpha
// stays 0): what is drawn is unchanged, but the edges blend towards their own colour. Pictures are
// taken by value and worked in their own memory, so a picture painted for a texture is never copied
// on its way there: its pixels and the texture are all that is alive at once.
class PictureSurface
{
public:
    // The picture's pixels (0xRRGGBBAA) with the colours under transparent edges filled in.
    static std::vector<std::uint32_t> BleedEdges(const Picture& picture);
    // The same in the picture's own pixels.
    static void BleedEdgesInPlace(Picture& picture);
    // A new ARGB8888 surface of the picture (caller frees it), or null for an empty picture or when
    // SDL has no memory.
    static SDL_Surface* Create(Picture picture);
    // A new ARGB8888 texture of the picture on `renderer` (caller destroys it), blended; null for an
    // empty picture or when the renderer cannot make it (SDL_GetError says why).
    static SDL_Texture* CreateTexture(SDL_Renderer* renderer, Picture picture);
    // A box-filtered copy at most `maxSide` pixels across (a window icon); the picture itself when it
    // is small enough.
    static Picture Shrink(const Picture& picture, int maxSide);
};

} // namespace engine
