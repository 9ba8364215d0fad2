#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine
{

// Turns a picture into pixels fit for a linearly filtered texture. Pictures keep straight alpha with
// black under their fully transparent pixels; filtering mixes those into the edges as a dark
// fringe. So each fully transparent pixel takes the colour of its visible neighbours (its alpha
// stays 0): what is drawn is unchanged, but the edges blend towards their own colour.
class PictureSurface
{
public:
    // The picture's pixels (0xRRGGBBAA) with the colours under transparent edges filled in.
    static std::vector<std::uint32_t> BleedEdges(const Picture& picture);
    // A new ARGB8888 surface of the picture (caller frees it), or null for an empty picture or when
    // SDL has no memory.
    static SDL_Surface* Create(const Picture& picture);
    // A box-filtered copy at most `maxSide` pixels across (a window icon); the picture itself when it
    // is small enough.
    static Picture Shrink(const Picture& picture, int maxSide);
};

} // namespace engine
