/*
 * Passes the box's current canvas rectangle to the camera, if there is one.
 */
#include "engine/ui/CameraFrame.h"

#include "engine/render/Camera.h"

namespace engine
{

void CameraFrame::Apply()
{
    if (Camera* framed = camera.Get())
        framed->SetFrame(Camera::Frame{designCanvas, designArea, CanvasRect()});
}

} // namespace engine
