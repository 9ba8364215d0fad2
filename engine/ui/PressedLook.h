#pragma once

#include "engine/render/Picture.h"

namespace engine
{

class Button;
class Widget;

// How a button is drawn while a finger or the mouse holds it down: it sinks by SINK canvas pixels
// and, when it has no pressed picture of its own, its face is shaded darker; everything drawn on it
// (icon, label) sinks with it. A button whose pressed picture differs from its normal one paints
// its own sunk face, so only what sits on it is moved. Drawing only: rectangles, hit tests and
// clicks stay as they are.
class PressedLook
{
public:
    static constexpr float SINK = 8;
    static constexpr float SHADE = 0.78f;

    // The held button that is `widget` or that it sits on (nearest first), or null. Held means
    // pressed and accepting input.
    static const Button* HeldButtonAt(const Widget& widget);
    // Canvas pixels `widget` is drawn lower than its rectangle.
    static float SinkOf(const Widget& widget);
    // The tint a held button without a pressed picture of its own is drawn with.
    static Color ShadeOf(const Button& button, Color tint);
    // Whether the button's pressed picture paints the sunk face itself.
    static bool PaintsOwnPress(const Button& button);
};

} // namespace engine
