#pragma once

#include "engine/render/Picture.h"

namespace engine
{

// Resizes pictures with a proper filter: a tent over the source pixels that a target pixel covers
// (so shrinking averages, growing interpolates), worked on premultiplied colours so that
// transparent pixels never darken an edge. The software renderer only samples the nearest pixel
// when it scales a blended picture; pictures drawn through it are resized here first and then
// copied pixel for pixel. Pictures that can paint themselves are painted at the size they are
// drawn at instead, which is sharper and cheaper than painting them large and resizing.
class PictureScaler
{
public:
    // The picture's pixels at width x height (each at least 1); the picture itself at its own size.
    static Picture Resize(const Picture& picture, int width, int height);
    // The picture at width x height (each at least 1), with pixels and no painter. A picture with a
    // painter is painted for that size: near its own shape directly there, or, when small, at
    // twice the size and halved (edges and strokes only a pixel or two wide then keep the weight
    // they have in the design, as they did when pictures were painted large and resized). One
    // stretched well out of its shape is painted at its own shape and then resized, so it
    // stretches as a resized picture would instead of being drawn anew in a shape it was not
    // designed for. A picture with only pixels is resized.
    static Picture AtSize(const Picture& picture, int width, int height);
    // How far a size's shape may stray from the picture's (as a ratio of aspect ratios, above 1)
    // before it is treated as a stretch.
    static constexpr double MAX_PAINTED_STRETCH = 1.04;
    // Pictures no larger than this on their longer side are painted at twice their size and halved.
    static constexpr int MAX_SUPERSAMPLED_SIDE = 64;
};

} // namespace engine
