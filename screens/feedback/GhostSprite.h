#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Picture.h"
#include "engine/time/Tween.h"

namespace engine
{
class Routine;
class Scene;
} // namespace engine

// A picture drawn for a moment where something happened, then gone: a crate sinking into its hole,
// the flash of a lock. It is no piece of the board (no collider, no tag, no rule looks at it); its
// object removes itself once the look is over. Sizes are world units, times seconds of game time.
class GhostSprite : public engine::Cloneable<GhostSprite>
{
public:
    GhostSprite() = default;
    GhostSprite(const GhostSprite&) = default;

    // How the picture changes from start to end: its size and its tint, both linear in time.
    struct Look
    {
        float seconds = 0.3f;
        float sizeFrom = 1, sizeTo = 1;
        engine::Color tintFrom, tintTo;
    };

    // A new object named `name` at `position`, drawing `picture` at `sortingOrder` through `look`.
    static GhostSprite& Spawn(engine::Scene& scene, const char* name, engine::Vec2 position,
                              engine::PictureRef picture, int sortingOrder, const Look& look);

    bool IsPlaying() const;

private:
    engine::Routine Play();
    bool Apply();

    Look look;
    engine::Tween tween;
};
