/*
 * Derives the canvas size, shape and text scale from an output's proportions.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine
{

Vec2 Canvas::SizeFor(float outputWidth, float outputHeight)
{
    // Negated comparisons, so that NaN is caught here too.
    if (!(outputWidth > 0) || !(outputHeight > 0))
        return PORTRAIT;
    // An output of 3000 by 1000 has aspect 3, is held to 2.4 and gets a canvas of 2592 by 1080.
    const float aspect = std::clamp(outputWidth / outputHeight, 1 / MAX_ASPECT, MAX_ASPECT);
    if (aspect >= 1)
        return {SHORT_SIDE * aspect, SHORT_SIDE};
    return {SHORT_SIDE, SHORT_SIDE / aspect};
}

Shape Canvas::ShapeOf(Vec2 canvasSize)
{
    return canvasSize.x > canvasSize.y ? Shape::Landscape : Shape::Portrait;
}

float Canvas::ReferenceScale(Vec2 canvasSize)
{
    const float shortSide = std::min(canvasSize.x, canvasSize.y);
    // Guards the division below against an empty canvas.
    if (!(shortSide > 0))
        return 1;
    const float letterbox = std::min(canvasSize.x / PORTRAIT.x, canvasSize.y / PORTRAIT.y);
    return letterbox * SHORT_SIDE / shortSide;
}

} // namespace engine
