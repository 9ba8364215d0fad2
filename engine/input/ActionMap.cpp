/*
 * Ties keys and controller buttons to actions through two constant tables, which the lookups scan
 * from the top. A key may have several rows, told apart by their modifiers, while a button is
 * settled by its first row. The same tables are handed out as lists, so what a player is shown is
 * what the lookups use.
 */
#include "engine/input/ActionMap.h"

#include <array>
#include <bit>

namespace engine
{

namespace
{
using KeyBinding = ActionMap::KeyBinding;
using PadBinding = ActionMap::PadBinding;
constexpr unsigned CTRL = ActionMap::CTRL;
constexpr unsigned SHIFT = ActionMap::SHIFT;
constexpr unsigned ALT = ActionMap::ALT;
constexpr unsigned NONE = ActionMap::NO_MODIFIER;

// A row asks for at least its modifiers, so a NONE row also answers with others held: Ctrl+Z
// undoes through the plain Z row. Two rows with the same key and equally many modifiers would be
// settled by their order here.
constexpr std::array KEYS = {
    KeyBinding{Key::Up, NONE, Action::Up},
    KeyBinding{Key::W, NONE, Action::Up},
    KeyBinding{Key::Down, NONE, Action::Down},
    KeyBinding{Key::S, NONE, Action::Down},
    KeyBinding{Key::Left, NONE, Action::Left},
    KeyBinding{Key::A, NONE, Action::Left},
    KeyBinding{Key::Right, NONE, Action::Right},
    KeyBinding{Key::D, NONE, Action::Right},
    KeyBinding{Key::Enter, NONE, Action::Confirm},
    KeyBinding{Key::Space, NONE, Action::Confirm},
    KeyBinding{Key::Escape, NONE, Action::Back},
    KeyBinding{Key::Z, NONE, Action::Undo},
    KeyBinding{Key::Y, NONE, Action::Redo},
    KeyBinding{Key::Z, CTRL | SHIFT, Action::Redo},
    KeyBinding{Key::R, NONE, Action::Restart},
    KeyBinding{Key::H, NONE, Action::Hint},
    KeyBinding{Key::Tab, NONE, Action::FocusNext},
    KeyBinding{Key::Tab, SHIFT, Action::FocusPrevious},
    KeyBinding{Key::PageUp, NONE, Action::PagePrevious},
    KeyBinding{Key::PageDown, NONE, Action::PageNext},
    KeyBinding{Key::F1, NONE, Action::Help},
    KeyBinding{Key::F11, NONE, Action::FullScreen},
    KeyBinding{Key::Enter, ALT, Action::FullScreen},
};

// Buttons take no modifiers, so a second row for a button would never be reached. FocusPrevious,
// Help and FullScreen have no button.
constexpr std::array PADS = {
    PadBinding{PadButton::DpadUp, Action::Up},
    PadBinding{PadButton::StickUp, Action::Up},
    PadBinding{PadButton::DpadDown, Action::Down},
    PadBinding{PadButton::StickDown, Action::Down},
    PadBinding{PadButton::DpadLeft, Action::Left},
    PadBinding{PadButton::StickLeft, Action::Left},
    PadBinding{PadButton::DpadRight, Action::Right},
    PadBinding{PadButton::StickRight, Action::Right},
    PadBinding{PadButton::A, Action::Confirm},
    PadBinding{PadButton::B, Action::Back},
    PadBinding{PadButton::X, Action::Undo},
    PadBinding{PadButton::Y, Action::Redo},
    PadBinding{PadButton::LeftShoulder, Action::Restart},
    PadBinding{PadButton::RightShoulder, Action::Hint},
    PadBinding{PadButton::Back, Action::FocusNext},
    PadBinding{PadButton::LeftTrigger, Action::PagePrevious},
    PadBinding{PadButton::RightTrigger, Action::PageNext},
    PadBinding{PadButton::Start, Action::Options},
};
} // namespace

std::optional<Action> ActionMap::ForKey(Key key, unsigned held)
{
    const KeyBinding* best = nullptr;
    // A row fits when its modifiers are a subset of those held. Z with Ctrl and Shift (1 | 2 = 3)
    // fits both Z rows, and the one with two bits beats the one with none. With Ctrl and Alt (5),
    // 3 & 5 is 1 and not 3, so only the plain row fits.
    for (const KeyBinding& binding : KEYS)
        if (binding.key == key && (binding.modifiers & held) == binding.modifiers)
            if (!best || std::popcount(binding.modifiers) > std::popcount(best->modifiers))
                best = &binding;
    return best ? std::optional<Action>(best->action) : std::nullopt;
}

std::optional<Action> ActionMap::ForPad(PadButton button)
{
    for (const PadBinding& binding : PADS)
        if (binding.button == button)
            return binding.action;
    return std::nullopt;
}

// Gives single bits, so that a caller can join the held keys with OR; other keys add 0.
unsigned ActionMap::ModifierOf(Key key)
{
    switch (key)
    {
    case Key::Ctrl:
        return CTRL;
    case Key::Shift:
        return SHIFT;
    case Key::Alt:
        return ALT;
    default:
        return NO_MODIFIER;
    }
}

std::span<const ActionMap::KeyBinding> ActionMap::KeyBindings()
{
    // A view of the constant table, valid for the whole run.
    return KEYS;
}

std::span<const ActionMap::PadBinding> ActionMap::PadBindings()
{
    return PADS;
}

} // namespace engine
