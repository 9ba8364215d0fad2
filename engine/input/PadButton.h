#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// A game controller's buttons by where they sit, as SDL's game-controller layer names them (A is the
// bottom face button whatever its label), and the left stick and the triggers read as buttons: a
// stick pushed far enough one way holds that way's button, a trigger pulled far enough holds its own.
enum class PadButton
{
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    LeftTrigger,
    RightTrigger
};

inline constexpr int PAD_BUTTON_COUNT = 21;

// The family a controller belongs to, for the glyphs on its buttons.
enum class PadKind
{
    Generic,
    Xbox,
    PlayStation,
    Nintendo
};

// SDL's name of a button ("a", "leftshoulder", "dpup", "lefttrigger" ...); the stick's four ways,
// which SDL reads as an axis, are "stickup", "stickdown", "stickleft" and "stickright".
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonNamed(std::string_view name);

// What the button shows on a controller of that kind ("A", "✕", "LB", "L" ...).
std::string PadButtonGlyph(PadButton button, PadKind kind);

} // namespace engine
