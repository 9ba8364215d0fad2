#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace engine
{

// What the board camera shows, as a mapping between world units (y up) and canvas units (y down):
// the camera's (x, y) lies on one canvas point (the canvas centre, unless the camera has a frame)
// and a world unit measures the same number of canvas units each way. Pure arithmetic, shared by
// drawing and pointer tests.
class CameraView
{
public:
    // An orthographic size of s spanning 2s world units from the bottom of the canvas to the top,
    // centred on it.
    CameraView(Vec2 centre, float orthographicSize, Vec2 canvasSize);
    // The view of a camera component on a canvas of that size, from its object's position, size
    // and frame (see Camera::Frame).
    static CameraView Of(const Camera& camera, Vec2 canvasSize);
    // The same for a camera at `position` of orthographic `size`, shown through `frame`.
    static CameraView Framed(Vec2 position, float size, const Camera::Frame& frame, Vec2 canvasSize);

    Vec2 Centre() const { return centre; }
    // The canvas point the centre lies on.
    Vec2 CentreOnCanvas() const { return at; }
    // Whether it shows anything: a size of zero or less shows nothing.
    bool IsValid() const { return unit > 0; }
    // Canvas units per world unit.
    float PixelsPerUnit() const { return IsValid() ? unit : 0; }

    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // The world rectangle seen on the canvas, as its lowest and highest corners.
    Vec2 VisibleMin() const;
    Vec2 VisibleMax() const;

    // A view that shows nothing.
    CameraView() = default;
    bool operator==(const CameraView&) const = default;

private:
    Vec2 centre;
    float unit = 0;
    Vec2 at;
    Vec2 canvas;
};

} // namespace engine
