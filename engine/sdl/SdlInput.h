#pragma once

#include "engine/input/Input.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/ui/Canvas.h"

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

namespace engine
{

// Turns SDL's events into the engine's input, in canvas coordinates through the letterbox:
// the left mouse button is finger 0, each finger of a touch screen is a finger of its own (the
// lowest free number, so a lone finger is finger 0 as on a phone), the keys the game knows map
// to engine keys (the Android back key is Escape), and game controllers go through SdlGamepads
// once it is opened. A press in a bar beside the canvas is ignored;
// a drag that strays into a bar is held at the canvas's edge. SDL's mouse events made up from
// touches are ignored, as the touches themselves arrive.
class SdlInput
{
public:
    explicit SdlInput(Input& input) : input(input), gamepads(input) {}

    // The letterbox of the output in renderer pixels, and how many of those pixels make one window
    // point (above 1 on HiDPI screens). Set before handling a frame's events.
    void SetView(const Letterbox& letterbox, float pixelsPerPoint);
    // Returns whether the event was input.
    bool Handle(const SDL_Event& event);
    // Lets go of every finger, key and controller button, as when the window loses focus mid-press.
    void ReleaseAll();
    SdlGamepads& Gamepads() { return gamepads; }

    static std::optional<Key> KeyFor(int sdlKeycode);
    // A window point (mouse) and a touch's normalised position in canvas coordinates.
    Vec2 PointToCanvas(float x, float y) const;
    Vec2 NormalisedToCanvas(float x, float y) const;

private:
    void MouseDown(float x, float y);
    void MouseMove(float x, float y);
    void MouseUp(float x, float y);
    void TouchDown(std::int64_t id, Vec2 outputPoint);
    void TouchMove(std::int64_t id, Vec2 outputPoint);
    void TouchUp(std::int64_t id, Vec2 outputPoint);
    int FreeFinger() const;

    Input& input;
    SdlGamepads gamepads;
    Letterbox view{0, 0, Canvas::PORTRAIT};
    float pixelsPerPoint = 1;
    bool mouseDown = false;
    struct TouchFinger
    {
        int finger = 0;
        Vec2 last;
    };
    std::map<std::int64_t, TouchFinger> touchFingers;
    std::map<int, bool> heldKeys;
};

} // namespace engine
