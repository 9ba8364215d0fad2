#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine
{
class Animator;
class SpriteDisplay;
} // namespace engine

// Draws the walking figure: picks the picture of the sprite display on its object from the
// animation flags of its animator ("Move Up", "Move Down", "Move Left", "Move Right"). While a
// flag is on it cycles through that direction's four walking frames, one full cycle per cell
// step (the mover's moveTime); otherwise it shows the standing frame of the last direction
// walked, facing down before the first step. A run without pictures leaves the display alone.
class PlayerLook : public engine::Cloneable<PlayerLook>
{
public:
    static constexpr float DEFAULT_STEP_SECONDS = 0.3f;

    PlayerLook() = default;
    PlayerLook(const PlayerLook&) = default;

    // The picture name chosen in the latest frame.
    const std::string& PictureName() const { return pictureName; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int WalkingDirection() const;
    float StepSeconds() const;

    engine::Animator* animator = nullptr;
    engine::SpriteDisplay* display = nullptr;
    // 0 up, 1 down, 2 left, 3 right.
    int lastDirection = 1;
    int walkingDirection = -1;
    float walkedSeconds = 0;
    std::string pictureName;
};
