/*
 * Derives the drawn sink and shade of a widget from the current state of the button it belongs to,
 * storing nothing itself.
 */
#include "engine/ui/PressedLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine
{

const Button* PressedLook::HeldButtonAt(const Widget& widget)
{
    // The walk ends at the nearest button, held or not, so an unheld button nested in a held one
    // gives null.
    for (const GameObject* object = &widget.Object(); object; object = object->Parent())
        if (const auto* button = object->Get<Button>())
            return button->IsPressed() && button->AcceptsInput() ? button : nullptr;
    return nullptr;
}

bool PressedLook::PaintsOwnPress(const Button& button)
{
    return button.pressedPicture && button.pressedPicture != button.normalPicture;
}

float PressedLook::SinkOf(const Widget& widget)
{
    const Button* held = HeldButtonAt(widget);
    if (!held)
        return 0;
    // A painted pressed face sinks inside its own picture; the button's rectangle stays put.
    if (held == &widget && PaintsOwnPress(*held))
        return 0;
    return SINK;
}

Color PressedLook::ShadeOf(const Button& button, Color tint)
{
    if (PaintsOwnPress(button))
        return tint;
    // Alpha is left alone, so shading never makes the face more transparent.
    return {tint.r * SHADE, tint.g * SHADE, tint.b * SHADE, tint.a};
}

} // namespace engine
