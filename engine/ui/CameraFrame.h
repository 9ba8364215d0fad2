#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine
{

class Camera;

// An invisible box of a layout that frames a camera: whenever the layout places it, the camera's
// picture (its size and position as meant for `designCanvas`) is shown with `designArea` fitted
// into the box (see Camera::Frame). Without a camera it does nothing.
class CameraFrame : public Cloneable<CameraFrame, Widget>
{
public:
    CameraFrame() = default;
    CameraFrame(const CameraFrame& other) = default;

    Ref<Camera> camera;
    Vec2 designCanvas = Canvas::PORTRAIT;
    Rect designArea{0, 0, Canvas::PORTRAIT.x, Canvas::PORTRAIT.y};

    // Frames the camera in the box as it lies now.
    void Apply();

protected:
    void OnPlaced() override { Apply(); }
};

} // namespace engine
