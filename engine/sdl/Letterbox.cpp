/*
 * Fits the canvas into the output once, in the constructor, and answers conversions from the scale
 * and viewport stored there. Going to the output multiplies by the scale and adds the bar's
 * offset; going back undoes the two in reverse.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace engine
{

Letterbox::Letterbox(float outputWidth, float outputHeight, Vec2 canvasSize)
    : outputWidth(std::max(outputWidth, 0.0f)), outputHeight(std::max(outputHeight, 0.0f)),
      canvasWidth(canvasSize.x), canvasHeight(canvasSize.y)
{
    // An empty canvas keeps the scale at 0, which the reverse conversion and the hit test both
    // check for.
    if (canvasWidth <= 0 || canvasHeight <= 0)
        return;
    // A 1920 x 1080 canvas in a 1280 x 1024 output takes the smaller of 0.667 and 0.948: it
    // becomes 1280 x 720, with bars of 152 pixels above and below.
    scale = std::min(this->outputWidth / canvasWidth, this->outputHeight / canvasHeight);
    const float width = canvasWidth * scale;
    const float height = canvasHeight * scale;
    viewport = {(this->outputWidth - width) / 2, (this->outputHeight - height) / 2, width, height};
}

Vec2 Letterbox::CanvasToOutput(Vec2 canvasPoint) const
{
    return {viewport.x + canvasPoint.x * scale, viewport.y + canvasPoint.y * scale};
}

Vec2 Letterbox::OutputToCanvas(Vec2 outputPoint) const
{
    // Without a scale there is no inverse; the origin stands in for a division by zero.
    if (scale <= 0)
        return {};
    return {(outputPoint.x - viewport.x) / scale, (outputPoint.y - viewport.y) / scale};
}

Rect Letterbox::CanvasToOutput(const Rect& canvasRect) const
{
    Vec2 corner = CanvasToOutput(Vec2{canvasRect.x, canvasRect.y});
    return {corner.x, corner.y, canvasRect.width * scale, canvasRect.height * scale};
}

bool Letterbox::OnCanvas(Vec2 outputPoint) const
{
    // Half a pixel of slack: a canvas of the output's own shape reaches its edge pixels, whatever
    // the rounding of its scale left between them and the viewport.
    constexpr float SLACK = 0.5f;
    const Rect reach{viewport.x - SLACK, viewport.y - SLACK, viewport.width + 2 * SLACK,
                     viewport.height + 2 * SLACK};
    return scale > 0 && reach.Contains(outputPoint);
}

Vec2 Letterbox::ClampToCanvas(Vec2 canvasPoint) const
{
    return {std::clamp(canvasPoint.x, 0.0f, canvasWidth), std::clamp(canvasPoint.y, 0.0f, canvasHeight)};
}

} // namespace engine
