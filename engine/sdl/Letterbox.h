#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine
{

// How the canvas sits in an output of any size: scaled uniformly to the largest size that fits,
// centred, with bars on the two sides that are left over (none when the canvas has the output's
// shape, as it has once the UI system fitted it to the output; see Canvas). Output coordinates are
// pixels of the render target, origin top-left, y down; canvas coordinates are those of Rect.
class Letterbox
{
public:
    Letterbox(float outputWidth, float outputHeight, Vec2 canvasSize);

    float OutputWidth() const { return outputWidth; }
    float OutputHeight() const { return outputHeight; }
    Vec2 CanvasSize() const { return {canvasWidth, canvasHeight}; }
    // Output pixels per canvas pixel (0 for an empty output).
    float Scale() const { return scale; }
    // Where the canvas lies in the output, in output pixels.
    Rect Viewport() const { return viewport; }

    Vec2 CanvasToOutput(Vec2 canvasPoint) const;
    Vec2 OutputToCanvas(Vec2 outputPoint) const;
    // A canvas rectangle in output pixels.
    Rect CanvasToOutput(const Rect& canvasRect) const;
    // Whether an output point lies on the canvas rather than in a bar.
    bool OnCanvas(Vec2 outputPoint) const;
    // The nearest canvas point: a drag that strays into a bar stays on the canvas's edge.
    Vec2 ClampToCanvas(Vec2 canvasPoint) const;

private:
    float outputWidth, outputHeight;
    float canvasWidth, canvasHeight;
    float scale = 0;
    Rect viewport;
};

} // namespace engine
