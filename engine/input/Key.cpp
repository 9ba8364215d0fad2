/*
 * Translates between keys and the text the driver uses for them, both ways through one constant
 * table. Each lookup scans the rows in order and needs no set-up or changing state. One extra name
 * is accepted as an alias when reading text but is not given back when writing it.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine
{

namespace
{
struct Names
{
    Key key;
    std::string_view name;
};

// Rows are found by their key, not by position: the enum gives C the value 20, while row 20 here
// is Ctrl. A new key needs both a row and a higher KEY_COUNT, since a missing row would leave a
// zeroed entry that pairs Key::Escape with no name.
constexpr std::array<Names, KEY_COUNT> NAMES = {{{Key::Escape, "escape"},
                                                 {Key::Up, "up"},
                                                 {Key::Down, "down"},
                                                 {Key::Left, "left"},
                                                 {Key::Right, "right"},
                                                 {Key::W, "w"},
                                                 {Key::A, "a"},
                                                 {Key::S, "s"},
                                                 {Key::D, "d"},
                                                 {Key::Enter, "enter"},
                                                 {Key::Space, "space"},
                                                 {Key::Z, "z"},
                                                 {Key::R, "r"},
                                                 {Key::Y, "y"},
                                                 {Key::H, "h"},
                                                 {Key::Tab, "tab"},
                                                 {Key::PageUp, "pageup"},
                                                 {Key::PageDown, "pagedown"},
                                                 {Key::F1, "f1"},
                                                 {Key::F11, "f11"},
                                                 {Key::Ctrl, "ctrl"},
                                                 {Key::Shift, "shift"},
                                                 {Key::Alt, "alt"},
                                                 {Key::C, "c"},
                                                 {Key::V, "v"}}};
} // namespace

// The view points at a string literal, so it stays valid for the whole run; a value with no row
// gives an empty view.
std::string_view KeyName(Key key)
{
    for (const Names& entry : NAMES)
        if (entry.key == key)
            return entry.name;
    return {};
}

// Matching is exact and case-sensitive, so "Up" finds nothing.
std::optional<Key> KeyNamed(std::string_view name)
{
    // The alias goes one way: "back" gives Key::Escape, which KeyName turns into "escape".
    if (name == "back")
        return Key::Escape;
    for (const Names& entry : NAMES)
        if (entry.name == name)
            return entry.key;
    return std::nullopt;
}

} // namespace engine
