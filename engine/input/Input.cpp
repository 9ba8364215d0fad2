/*
 * Collects raw finger, key and mouse events as they arrive and turns them into one frame's state
 * in BeginFrame. Finger entries persist in raw from down until their end has been shown, while key
 * events are replayed in order and then discarded.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine
{

// Entries that have ended are passed over, so a finger lifted and put down again before BeginFrame
// gets a second entry and the first still reports its end.
Input::RawFinger& Input::Raw(int finger)
{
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
}

void Input::FingerMove(int finger, Vec2 position)
{
    for (auto& entry : raw)
        if (entry.finger == finger && entry.down && !entry.ended)
        {
            // Stays set once the finger has moved, even if it returns to its old position within
            // the frame.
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
    keyEvents.push_back({key, true});
}
void Input::KeyUp(Key key)
{
    keyEvents.push_back({key, false});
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
        TouchPhase phase = TouchPhase::Stationary;
        // Began wins: a finger that went down, moved and lifted shows Began at its last position,
        // then Ended next frame.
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
    std::erase_if(raw, [](const RawFinger& entry) { return !entry.down; });

    pressed.clear();
    released.clear();
    for (const auto& event : keyEvents)
    {
        // Repeated downs of a held key are ignored. A down and up in one batch leave the key in
        // both pressed and released, but not in held.
        if (event.down && !held.contains(event.key))
        {
            held.insert(event.key);
            pressed.insert(event.key);
        }
        else if (!event.down && held.contains(event.key))
        {
            held.erase(event.key);
            released.insert(event.key);
        }
    }
    keyEvents.clear();
    mousePressed = mouseQueued;
    mouseQueued = false;
}

} // namespace engine
