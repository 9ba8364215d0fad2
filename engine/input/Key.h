#pragma once

#include <optional>
#include <string_view>

namespace engine
{

// The keys the game reads. The back ends map their own key codes onto these (the Android back key
// is Escape); the headless driver names them (KeyName).
enum class Key
{
    Escape,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Enter,
    Space,
    Z,
    R,
    Y,
    H,
    Tab,
    PageUp,
    PageDown,
    F1,
    F11,
    C,
    V,
    // Either of each pair of modifier keys.
    Ctrl,
    Shift,
    Alt
};

inline constexpr int KEY_COUNT = 25;

// The driver's name of a key: "escape", "up", "w", "enter", "space", "tab", "pageup", "f11", "ctrl" ...
std::string_view KeyName(Key key);
// The key of a name; "back" is Escape too.
std::optional<Key> KeyNamed(std::string_view name);

} // namespace engine
