/*
 * Gives each controller button a text name and the symbol to show for it on a given kind of pad.
 * Names go both ways through one constant table, while symbols are chosen by switches: the public
 * glyph function sorts buttons into groups and hands the face, shoulder and menu groups to helpers
 * that also look at the pad kind. The remaining buttons look the same on every kind. Nothing here
 * keeps changing state, so calls may come in any order.
 */
#include "engine/input/PadButton.h"

#include <array>

namespace engine
{

namespace
{
struct Names
{
    PadButton button;
    std::string_view name;
};

// PAD_BUTTON_COUNT must grow with the rows: a surplus row fails to compile, but a missing one
// leaves a zeroed entry that pairs PadButton::A with an empty name.
constexpr std::array<Names, PAD_BUTTON_COUNT> NAMES = {{{PadButton::A, "a"},
                                                        {PadButton::B, "b"},
                                                        {PadButton::X, "x"},
                                                        {PadButton::Y, "y"},
                                                        {PadButton::Back, "back"},
                                                        {PadButton::Guide, "guide"},
                                                        {PadButton::Start, "start"},
                                                        {PadButton::LeftStick, "leftstick"},
                                                        {PadButton::RightStick, "rightstick"},
                                                        {PadButton::LeftShoulder, "leftshoulder"},
                                                        {PadButton::RightShoulder, "rightshoulder"},
                                                        {PadButton::DpadUp, "dpup"},
                                                        {PadButton::DpadDown, "dpdown"},
                                                        {PadButton::DpadLeft, "dpleft"},
                                                        {PadButton::DpadRight, "dpright"},
                                                        {PadButton::StickUp, "stickup"},
                                                        {PadButton::StickDown, "stickdown"},
                                                        {PadButton::StickLeft, "stickleft"},
                                                        {PadButton::StickRight, "stickright"},
                                                        {PadButton::LeftTrigger, "lefttrigger"},
                                                        {PadButton::RightTrigger, "righttrigger"}}};

// Expects one of the four face buttons, as PadButtonGlyph ensures. The default label stands for Y
// in both switches, so any other button would show as Y.
std::string FaceGlyph(PadButton button, PadKind kind)
{
    // SDL names the face buttons by position; it reads a Nintendo pad by its labels, so A is A.
    if (kind == PadKind::PlayStation)
        switch (button)
        {
        case PadButton::A:
            return "\u2715";
        case PadButton::B:
            return "\u25CB";
        case PadButton::X:
            return "\u25A1";
        default:
            return "\u25B3";
        }
    switch (button)
    {
    case PadButton::A:
        return "A";
    case PadButton::B:
        return "B";
    case PadButton::X:
        return "X";
    default:
        return "Y";
    }
}

// Builds the text from two facts, the side and whether it is a trigger: LeftTrigger gives "L2" on
// PlayStation, "ZL" on Nintendo and "LT" on the other kinds. Any button outside the four would
// pass for the right shoulder.
std::string ShoulderGlyph(PadButton button, PadKind kind)
{
    const bool left = button == PadButton::LeftShoulder || button == PadButton::LeftTrigger;
    const bool trigger = button == PadButton::LeftTrigger || button == PadButton::RightTrigger;
    switch (kind)
    {
    case PadKind::PlayStation:
        // One operand must be a std::string, because two bare literals cannot be joined with +.
        return std::string(left ? "L" : "R") + (trigger ? "2" : "1");
    case PadKind::Nintendo:
        return std::string(trigger ? "Z" : "") + (left ? "L" : "R");
    default:
        return std::string(left ? "L" : "R") + (trigger ? "T" : "B");
    }
}

// Tells only Start from the rest, so the caller must pass Start or Back.
std::string MenuGlyph(PadButton button, PadKind kind)
{
    const bool start = button == PadButton::Start;
    switch (kind)
    {
    case PadKind::Xbox:
        return start ? "Menu" : "View";
    case PadKind::PlayStation:
        return start ? "Options" : "Create";
    case PadKind::Nintendo:
        // U+2212 is the minus sign, not the ASCII hyphen, so a font has to carry that character.
        return start ? "+" : "\u2212";
    default:
        return start ? "Start" : "Select";
    }
}
} // namespace

std::string_view PadButtonName(PadButton button)
{
    for (const Names& entry : NAMES)
        if (entry.button == button)
            return entry.name;
    return {};
}

// Names are matched exactly. Here "back" is the pad's own Back button, whereas KeyNamed reads the
// same word as Escape.
std::optional<PadButton> PadButtonNamed(std::string_view name)
{
    for (const Names& entry : NAMES)
        if (entry.name == name)
            return entry.button;
    return std::nullopt;
}

std::string PadButtonGlyph(PadButton button, PadKind kind)
{
    // There is no default label, so a compiler that checks enum switches can report a button left
    // without a case.
    switch (button)
    {
    case PadButton::A:
    case PadButton::B:
    case PadButton::X:
    case PadButton::Y:
        return FaceGlyph(button, kind);
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder:
    case PadButton::LeftTrigger:
    case PadButton::RightTrigger:
        return ShoulderGlyph(button, kind);
    case PadButton::Back:
    case PadButton::Start:
        return MenuGlyph(button, kind);
    case PadButton::Guide:
        return "\u25CE";
    case PadButton::LeftStick:
        return "L3";
    case PadButton::RightStick:
        return "R3";
    case PadButton::DpadUp:
        // The cross before the arrow tells the d-pad from the left stick, whose arrows follow an
        // "L".
        return "\u271A\u2191";
    case PadButton::DpadDown:
        return "\u271A\u2193";
    case PadButton::DpadLeft:
        return "\u271A\u2190";
    case PadButton::DpadRight:
        return "\u271A\u2192";
    case PadButton::StickUp:
        return "L\u2191";
    case PadButton::StickDown:
        return "L\u2193";
    case PadButton::StickLeft:
        return "L\u2190";
    case PadButton::StickRight:
        // Leaves for the shared return below, which gives every path a value; a button without a
        // case would show that glyph too.
        break;
    }
    return "L\u2192";
}

} // namespace engine
