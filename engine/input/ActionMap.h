#pragma once

#include "engine/input/Action.h"
#include "engine/input/Key.h"
#include "engine/input/PadButton.h"

#include <optional>
#include <span>

namespace engine
{

// The one place that says which key and which game-controller button means which action. A key
// binding may need modifier keys held; of the bindings of a key whose modifiers are all held, the
// one that needs the most wins (Ctrl+Shift+Z redoes where Z undoes, Shift+Tab goes back where Tab
// goes on). Modifier keys alone mean nothing.
class ActionMap
{
public:
    // Modifier keys as a set of bits.
    static constexpr unsigned NO_MODIFIER = 0;
    static constexpr unsigned CTRL = 1;
    static constexpr unsigned SHIFT = 2;
    static constexpr unsigned ALT = 4;

    struct KeyBinding
    {
        Key key;
        unsigned modifiers;
        Action action;
    };
    struct PadBinding
    {
        PadButton button;
        Action action;
    };

    static std::optional<Action> ForKey(Key key, unsigned heldModifiers);
    static std::optional<Action> ForPad(PadButton button);
    // The modifier bit of a modifier key, NO_MODIFIER for any other.
    static unsigned ModifierOf(Key key);

    // Every binding, in the order a list of the controls shows them.
    static std::span<const KeyBinding> KeyBindings();
    static std::span<const PadBinding> PadBindings();
};

} // namespace engine
