/*
 * Maps points between world units and canvas pixels through one scale, PixelsPerUnit, flipping the
 * y axis both ways.
 */
#include "engine/sdl/render/CameraView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine
{

CameraView::CameraView(Vec2 centre, float orthographicSize) : centre(centre), size(orthographicSize) {}

CameraView CameraView::Of(const Camera& camera)
{
    return CameraView(camera.Object().Position().XY(), camera.OrthographicSize());
}

float CameraView::PixelsPerUnit() const
{
    return IsValid() ? CANVAS_HEIGHT / (2 * size) : 0;
}

Vec2 CameraView::WorldToCanvas(Vec2 world) const
{
    const float ppu = PixelsPerUnit();
    return {CANVAS_WIDTH / 2 + (world.x - centre.x) * ppu, CANVAS_HEIGHT / 2 - (world.y - centre.y) * ppu};
}

Vec2 CameraView::CanvasToWorld(Vec2 canvas) const
{
    const float ppu = PixelsPerUnit();
    // An invalid view has scale 0; the centre is returned instead of dividing by it.
    if (ppu <= 0)
        return centre;
    return {centre.x + (canvas.x - CANVAS_WIDTH / 2) / ppu, centre.y - (canvas.y - CANVAS_HEIGHT / 2) / ppu};
}

Vec2 CameraView::VisibleMin() const
{
    // Canvas y grows downwards, so the canvas's bottom-left corner is the lowest world point.
    return CanvasToWorld({0, CANVAS_HEIGHT});
}
Vec2 CameraView::VisibleMax() const
{
    return CanvasToWorld({CANVAS_WIDTH, 0});
}

} // namespace engine
