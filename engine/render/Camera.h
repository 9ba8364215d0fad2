#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine
{

// The board camera: orthographic, centred on its object's (x, y). A size of s shows 2s world
// units from the bottom of the canvas to the top, unless a layout frames it.
class Camera : public Cloneable<Camera>
{
public:
    // Where a layout shows the camera's picture: the picture its size and position give on a
    // canvas of `designCanvas` units is scaled uniformly so that `designArea` of that canvas fits
    // in `target` of the real one, the two centres on each other. A level's camera keeps the numbers
    // its level file gives for the portrait canvas, whatever the window's shape.
    struct Frame
    {
        Vec2 designCanvas;
        Rect designArea;
        Rect target;
        bool operator==(const Frame&) const = default;
    };

    Camera() = default;
    Camera(const Camera& other) = default;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    const std::optional<Frame>& GetFrame() const { return frame; }
    void SetFrame(std::optional<Frame> value) { frame = value; }

private:
    float orthographicSize = 5;
    std::optional<Frame> frame;
};

} // namespace engine
