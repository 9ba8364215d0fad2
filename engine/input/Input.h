#pragma once

#include "engine/core/Vector.h"

#include <set>
#include <vector>

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended
};

// One finger on the screen, in canvas coordinates (1080 x 1920, origin top-left, y down).
struct Touch
{
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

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
    // Either of each pair of modifier keys.
    Ctrl,
    Shift
};

// Input as the game reads it, one consistent picture per frame. The back end (SDL, or a headless
// driver) reports raw events at any time; BeginFrame (frame step 2) turns them into this frame's
// touch phases and key presses and releases. A finger that goes down and up between two frames
// still shows as Began in one frame and Ended in the next.
class Input
{
public:
    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // The mouse, for debugging aids only; the left button is also finger 0 on the desktop.
    void MouseButtonDown(Vec2 position);
    void SetMousePosition(Vec2 position) { mousePosition = position; }

    void BeginFrame();

    int TouchCount() const { return withheld ? 0 : static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return Touches().at(index); }
    const std::vector<Touch>& Touches() const { return withheld ? NO_TOUCHES : touches; }
    bool KeyPressed(Key key) const { return !withheld && pressed.contains(key); }
    bool KeyReleased(Key key) const { return !withheld && released.contains(key); }
    bool KeyHeld(Key key) const { return !withheld && held.contains(key); }
    // Whether a finger is on the screen or a key is down (what a held control keeps reading),
    // withheld or not.
    bool AnyHeld() const { return !touches.empty() || !held.empty(); }
    bool MouseButtonPressed() const { return !withheld && mousePressed; }
    Vec2 MousePosition() const { return mousePosition; }

    // While a modal layer is up (frame step 2 decides for the whole frame), the game reads no
    // touch, key or mouse press: they go to the layer alone, through the two readers below.
    void SetWithheld(bool value) { withheld = value; }
    bool Withheld() const { return withheld; }
    // This frame's touches, withheld or not: what the UI system hands to widgets.
    const std::vector<Touch>& PointerTouches() const { return touches; }
    // Whether the key was released this frame, withheld or not.
    bool ModalKeyReleased(Key key) const { return released.contains(key); }

private:
    struct RawFinger
    {
        int finger = 0;
        Vec2 position;
        bool down = false;
        bool began = false;
        bool moved = false;
        bool ended = false;
    };
    struct KeyEvent
    {
        Key key;
        bool down;
    };
    RawFinger& Raw(int finger);

    std::vector<RawFinger> raw;
    std::vector<KeyEvent> keyEvents;
    std::vector<Touch> touches;
    std::set<Key> held, pressed, released;
    inline static const std::vector<Touch> NO_TOUCHES;
    bool withheld = false;
    bool mouseQueued = false;
    bool mousePressed = false;
    Vec2 mousePosition;
};

} // namespace engine
