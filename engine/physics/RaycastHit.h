#pragma once

#include "engine/core/Vector.h"

namespace engine
{

class Collider;
class GameObject;

// The result of a line cast: the nearest collider touched, or nothing. Valid until the next frame.
struct RaycastHit
{
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    float fraction = 0; // 0 at the cast's start, 1 at its end
    Vec2 point;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
