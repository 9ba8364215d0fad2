#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine
{

class Camera;

// What the board camera shows, as a mapping between world units (y up) and canvas pixels (y down):
// the camera's (x, y) lies at the canvas centre and an orthographic size of s spans 2s world units
// from the bottom of the canvas to the top. Pure arithmetic, shared by drawing and pointer tests.
class CameraView
{
public:
    CameraView(Vec2 centre, float orthographicSize);
    // The view of a camera component, from its object's position.
    static CameraView Of(const Camera& camera);

    Vec2 Centre() const { return centre; }
    float OrthographicSize() const { return size; }
    // Whether it shows anything: a size of zero or less shows nothing.
    bool IsValid() const { return size > 0; }
    // Canvas pixels per world unit.
    float PixelsPerUnit() const;

    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // The world rectangle seen on the canvas, as its lowest and highest corners.
    Vec2 VisibleMin() const;
    Vec2 VisibleMax() const;

private:
    Vec2 centre;
    float size;
};

} // namespace engine
