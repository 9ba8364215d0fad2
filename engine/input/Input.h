#pragma once

#include "engine/core/Vector.h"
#include "engine/input/ActionState.h"
#include "engine/input/Key.h"
#include "engine/input/PadButton.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

// Which hand gave the latest input: a pointer (mouse or touch), the keyboard or a game controller.
enum class InputDevice
{
    Pointer,
    Keyboard,
    Pad
};

// Input as the game reads it, one consistent picture per frame. The back end (SDL, or a headless
// driver) reports raw events at any time; BeginFrame (frame step 2) turns them into this frame's
// touch phases, key presses and releases, and the actions the keys and the controller's buttons
// stand for (ActionMap). A finger that goes down and up between two frames still shows as Began in
// one frame and Ended in the next.
class Input
{
public:
    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PadButtonDown(PadButton button);
    void PadButtonUp(PadButton button);
    // The kind of game controller connected, or nothing when none is (the back end says).
    void SetPad(std::optional<PadKind> kind) { pad = kind; }
    std::optional<PadKind> Pad() const { return pad; }
    // Something handed to the game from outside: a file (dropped on the window, given as an
    // argument, opened from the file manager), or a text with the name of the file it came from
    // (the browser's file picker and drops), or a text pasted from the clipboard.
    struct Arrival
    {
        enum class Kind
        {
            File,
            NamedText,
            Pasted
        };
        Kind kind = Kind::File;
        std::filesystem::path file;
        std::string name;
        std::string text;
    };
    void FileArrived(std::filesystem::path file)
    {
        arrivals.push_back({Arrival::Kind::File, std::move(file), {}, {}});
    }
    void TextArrived(std::string name, std::string text)
    {
        arrivals.push_back({Arrival::Kind::NamedText, {}, std::move(name), std::move(text)});
    }
    void Pasted(std::string text) { arrivals.push_back({Arrival::Kind::Pasted, {}, {}, std::move(text)}); }
    // Every arrival since the last call, oldest first.
    std::vector<Arrival> TakeArrivals() { return std::exchange(arrivals, {}); }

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
    // Whether a finger is on the screen, a key or a controller's button is down (what a held control
    // keeps reading), withheld or not.
    bool AnyHeld() const { return !touches.empty() || !held.empty() || actions.AnyHeld(); }

    // This frame's actions (see ActionState): pressed and not yet taken, released, held.
    bool ActionPressed(Action action) const { return !withheld && actions.Pressed(action); }
    bool ActionReleased(Action action) const { return !withheld && actions.Released(action); }
    bool ActionHeld(Action action) const { return !withheld && actions.Held(action); }
    // Acts on a press: true once for the first who asks, after which nobody sees it pressed.
    bool TakeAction(Action action) { return !withheld && actions.Take(action); }
    // The hand of the latest press (a finger down, a key or a button), as of this frame.
    InputDevice LastDevice() const { return device; }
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
    bool ModalActionReleased(Action action) const { return actions.Released(action); }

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
    // A key or a controller's button, in the order they came.
    struct KeyEvent
    {
        std::optional<Key> key;
        PadButton button = PadButton::A;
        bool down = false;
    };
    RawFinger& Raw(int finger);
    void KeyEvents();
    void Apply(const KeyEvent& event);
    unsigned HeldModifiers() const;

    std::vector<RawFinger> raw;
    std::vector<KeyEvent> keyEvents;
    std::vector<Touch> touches;
    std::set<Key> held, pressed, released;
    std::set<PadButton> heldButtons;
    ActionState actions;
    std::optional<PadKind> pad;
    InputDevice device = InputDevice::Pointer;
    InputDevice nextDevice = InputDevice::Pointer;
    inline static const std::vector<Touch> NO_TOUCHES;
    bool withheld = false;
    std::vector<Arrival> arrivals;
    bool mouseQueued = false;
    bool mousePressed = false;
    Vec2 mousePosition;
};

} // namespace engine
