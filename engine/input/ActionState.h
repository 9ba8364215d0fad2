#pragma once

#include "engine/input/Action.h"

#include <array>
#include <map>

namespace engine
{

// This frame's actions, as the keys and buttons bound to them went down and up. An action is held
// while any of its keys or buttons is down; it is pressed in the frame the first of them went down
// and released in the frame the last came up (a press and release between two frames shows both in
// one frame). A release ends the action its key's press began, whatever the modifiers do meanwhile.
// One press is one action: whoever takes it first acts on it, and nobody else sees it pressed.
class ActionState
{
public:
    // Forgets this frame's presses and releases; what is held stays held.
    void BeginFrame();
    // A key or button (any number that tells the sources apart) went down meaning `action`.
    void Press(int source, Action action);
    // A source came up; nothing when it was not down.
    void Release(int source);

    bool Pressed(Action action) const { return Of(action).pressed && !Of(action).taken; }
    bool Released(Action action) const { return Of(action).released; }
    bool Held(Action action) const { return Of(action).holders > 0; }
    // Whether the action was pressed and not yet taken; takes it.
    bool Take(Action action);
    bool AnyHeld() const { return !down.empty(); }

private:
    struct Entry
    {
        int holders = 0;
        bool pressed = false;
        bool released = false;
        bool taken = false;
    };
    const Entry& Of(Action action) const { return entries[static_cast<std::size_t>(action)]; }
    Entry& Of(Action action) { return entries[static_cast<std::size_t>(action)]; }

    std::array<Entry, ACTIONS.size()> entries{};
    // The sources down, with the action each began.
    std::map<int, Action> down;
};

} // namespace engine
