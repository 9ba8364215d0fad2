#pragma once

#include "engine/core/Component.h"

namespace engine
{

// The board camera: orthographic, centred on its object's (x, y). A size of s shows 2s world
// units from the bottom of the canvas to the top.
class Camera : public Cloneable<Camera>
{
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

private:
    float orthographicSize = 5;
};

} // namespace engine
