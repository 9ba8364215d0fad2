/*
 * Collects raw reports from fingers, keys and buttons and turns them into one frame's picture in
 * BeginFrame. A finger has a record that lives until its end has been shown, and its phase is read
 * from the record's flags. Keys and buttons go through a queue that is replayed in order, updating
 * the held sets and the actions. Reports that come after BeginFrame wait for the next one.
 */
#include "engine/input/Input.h"

#include "engine/input/ActionMap.h"

#include <algorithm>

namespace engine
{

Input::RawFinger& Input::Raw(int finger)
{
    // A record that has ended is passed over: a finger that lifts and lands again between two
    // frames gets a second record, so the new touch does not overwrite the end of the old one.
    for (auto& entry : raw)
        if (entry.finger == finger && !entry.ended)
            return entry;
    RawFinger entry;
    entry.finger = finger;
    raw.push_back(entry);
    return raw.back();
}

void Input::FingerDown(int finger, Vec2 position)
{
    RawFinger& entry = Raw(finger);
    entry.position = position;
    entry.down = true;
    entry.began = true;
    nextDevice = InputDevice::Pointer;
}

void Input::FingerMove(int finger, Vec2 position)
{
    for (auto& entry : raw)
        if (entry.finger == finger && entry.down && !entry.ended)
        {
            // A report of the same position is no move, but one real move marks the whole frame.
            entry.moved = entry.moved || !(entry.position == position);
            entry.position = position;
        }
}

void Input::FingerUp(int finger, Vec2 position)
{
    for (auto& entry : raw)
        if (entry.finger == finger && entry.down && !entry.ended)
        {
            entry.position = position;
            entry.ended = true;
        }
}

void Input::KeyDown(Key key)
{
    // The button is only a filler here; Apply looks at it when there is no key.
    keyEvents.push_back({key, PadButton::A, true});
    nextDevice = InputDevice::Keyboard;
}

void Input::KeyUp(Key key)
{
    keyEvents.push_back({key, PadButton::A, false});
}

void Input::PadButtonDown(PadButton button)
{
    keyEvents.push_back({std::nullopt, button, true});
    nextDevice = InputDevice::Pad;
}

void Input::PadButtonUp(PadButton button)
{
    keyEvents.push_back({std::nullopt, button, false});
}

void Input::MouseButtonDown(Vec2 position)
{
    mousePosition = position;
    mouseQueued = true;
}

void Input::BeginFrame()
{
    touches.clear();
    for (auto& entry : raw)
    {
        // Began comes first: a finger that lands and moves before the frame shows as Began at its
        // latest position, and the move is not reported again.
        TouchPhase phase = TouchPhase::Stationary;
        if (entry.began)
            phase = TouchPhase::Began;
        else if (entry.ended)
            phase = TouchPhase::Ended;
        else if (entry.moved)
            phase = TouchPhase::Moved;
        touches.push_back(Touch{entry.finger, entry.position, phase});
        // An end reported in the same frame as the beginning shows in the next frame.
        if (entry.began)
            entry.began = false;
        else if (entry.ended)
            entry.down = false;
        entry.moved = false;
    }
    // `down` falls only after Ended was put into the touches, so no record goes before its last
    // phase is seen.
    std::erase_if(raw, [](const RawFinger& entry) { return !entry.down; });

    KeyEvents();
    // Taken over once a frame, so LastDevice does not change while the frame runs.
    device = nextDevice;
    mousePressed = mouseQueued;
    mouseQueued = false;
}

void Input::KeyEvents()
{
    pressed.clear();
    released.clear();
    actions.BeginFrame();
    // A key that goes down and up between two frames ends up in both pressed and released, but not
    // in held.
    for (const auto& event : keyEvents)
        Apply(event);
    keyEvents.clear();
}

void Input::Apply(const KeyEvent& event)
{
    // Keys and buttons are told apart as sources of actions by their numbers.
    constexpr int FIRST_BUTTON_SOURCE = KEY_COUNT;
    if (!event.key)
    {
        // Buttons are numbered after the keys: button 3 becomes KEY_COUNT + 3 and cannot end an
        // action that key 3 began.
        const int source = FIRST_BUTTON_SOURCE + static_cast<int>(event.button);
        if (!event.down)
            actions.Release(source);
        else if (heldButtons.insert(event.button).second)
            if (auto action = ActionMap::ForPad(event.button))
                actions.Press(source, *action);
        if (!event.down)
            heldButtons.erase(event.button);
        return;
    }
    const Key key = *event.key;
    const int source = static_cast<int>(key);
    // A repeated down without an up between is dropped, so a key held down counts as pressed only
    // once.
    if (event.down && !held.contains(key))
    {
        // The modifiers are those held as the key goes down, before it counts as held itself.
        if (auto action = ActionMap::ForKey(key, HeldModifiers()))
            actions.Press(source, *action);
        held.insert(key);
        pressed.insert(key);
    }
    else if (!event.down && held.contains(key))
    {
        // Needs no check for a binding: a source that began no action is ignored.
        actions.Release(source);
        held.erase(key);
        released.insert(key);
    }
}

unsigned Input::HeldModifiers() const
{
    unsigned modifiers = ActionMap::NO_MODIFIER;
    // Ctrl and Shift held with W give 1 | 2 | 0 = 3.
    for (Key key : held)
        modifiers |= ActionMap::ModifierOf(key);
    return modifiers;
}

} // namespace engine
