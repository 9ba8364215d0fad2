#pragma once

#include "engine/render/Picture.h"

namespace engine
{

// Resizes pictures with a proper filter: a tent over the source pixels that a target pixel covers
// (so shrinking averages, growing interpolates), worked on premultiplied colours so that
// transparent pixels never darken an edge. The software renderer only samples the nearest pixel
// when it scales a blended picture; pictures drawn through it are resized here first and then
// copied pixel for pixel.
class PictureScaler
{
public:
    // The picture at width x height (each at least 1); the picture itself at its own size.
    static Picture Resize(const Picture& picture, int width, int height);
};

} // namespace engine
