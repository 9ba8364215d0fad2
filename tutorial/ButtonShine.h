#pragma once

#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace engine
{
class Animator;
class Button;
} // namespace engine

namespace Tutorial
{

// Draws the "Shine" highlight of a button: while the animation flag "Shine" of the animator on
// its object is on, the button glows warm and fades back, once every PERIOD seconds of game
// time; when the flag goes off the button shows its own colours again. Its object needs an
// animator and a button.
class ButtonShine : public engine::Cloneable<ButtonShine>
{
public:
    ButtonShine() = default;
    ButtonShine(const ButtonShine&) = default;

    static constexpr float PERIOD = 1.2f;

    // How far into the glow the button is now, from 0 (own colours) to 1 (full glow).
    float Glow() const { return glow; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Animator* animator = nullptr;
    engine::Button* button = nullptr;
    engine::Color ownTint;
    float seconds = 0;
    float glow = 0;
};

} // namespace Tutorial
