/*
 * Turns a camera's position, size and optional frame into one scale and one anchor point on the
 * canvas, and converts points both ways with them. Of takes the plain view or Framed, depending on
 * whether the camera has a frame. Both conversions go through PixelsPerUnit, so a view that shows
 * nothing maps everything to one point.
 */
#include "engine/render/CameraView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine
{

CameraView::CameraView(Vec2 centre, float orthographicSize, Vec2 canvasSize)
    : centre(centre), unit(orthographicSize > 0 ? canvasSize.y / (2 * orthographicSize) : 0),
      at(canvasSize * 0.5f), canvas(canvasSize)
{
}

CameraView CameraView::Of(const Camera& camera, Vec2 canvasSize)
{
    const Vec2 position = camera.Object().Position().XY();
    const auto& frame = camera.GetFrame();
    if (!frame)
        return CameraView(position, camera.OrthographicSize(), canvasSize);
    return Framed(position, camera.OrthographicSize(), *frame, canvasSize);
}

CameraView CameraView::Framed(Vec2 position, float size, const Camera::Frame& frame, Vec2 canvasSize)
{
    // The picture as it would be on its design canvas, scaled so that its design area fits the
    // target, the area's centre on the target's.
    const CameraView designed(position, size, frame.designCanvas);
    const Rect& area = frame.designArea;
    const Rect& target = frame.target;
    float scale = area.height > 0 ? target.height / area.height : 0;
    // The smaller ratio wins, so the area fits both ways: a 100 x 200 area in a 300 x 400 target
    // gets min(2, 3) = 2.
    if (area.width > 0)
        scale = std::min(scale, target.width / area.width);
    CameraView view;
    view.centre = position;
    view.unit = designed.unit * scale;
    view.at = target.Centre() + (designed.at - area.Centre()) * scale;
    view.canvas = canvasSize;
    return view;
}

Vec2 CameraView::WorldToCanvas(Vec2 world) const
{
    const float ppu = PixelsPerUnit();
    return {at.x + (world.x - centre.x) * ppu, at.y - (world.y - centre.y) * ppu};
}

Vec2 CameraView::CanvasToWorld(Vec2 point) const
{
    const float ppu = PixelsPerUnit();
    if (ppu <= 0)
        return centre;
    return {centre.x + (point.x - at.x) / ppu, centre.y - (point.y - at.y) / ppu};
}

Vec2 CameraView::VisibleMin() const
{
    // Canvas y grows downwards, so the lowest world corner is the canvas's bottom-left one.
    return CanvasToWorld({0, canvas.y});
}

Vec2 CameraView::VisibleMax() const
{
    return CanvasToWorld({canvas.x, 0});
}

} // namespace engine
