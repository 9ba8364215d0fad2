/*
 * Translates SDL window events into the game's Input: positions become canvas coordinates through
 * the current letterbox, and keys become the engine's own. The mouse acts as finger 0 as well as a
 * pointer, and touches get the finger numbers left free. Events not dealt with here go on to the
 * gamepads or are reported as not handled. What is held down is remembered, so that ReleaseAll can
 * end it without waiting for SDL. SetView has to follow changes of the output, since positions are
 * converted with the last view given.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

namespace engine
{

// The ratio takes mouse positions from window points to output pixels: at 2, a point at 100 is
// pixel 200. A ratio of zero or less counts as 1.
void SdlInput::SetView(const Letterbox& letterbox, float ratio)
{
    view = letterbox;
    pixelsPerPoint = ratio > 0 ? ratio : 1;
}

// Keycodes follow the keyboard layout, so SDLK_w is the key that types w, wherever it sits. Left
// and right modifiers share one Key, as do the two Enter keys, and Android's back button acts as
// Escape.
std::optional<Key> SdlInput::KeyFor(int keycode)
{
    switch (keycode)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_z:
        return Key::Z;
    case SDLK_r:
        return Key::R;
    case SDLK_y:
        return Key::Y;
    case SDLK_h:
        return Key::H;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F11:
        return Key::F11;
    case SDLK_c:
        return Key::C;
    case SDLK_v:
        return Key::V;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::Alt;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Ctrl;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    default:
        return std::nullopt;
    }
}

Vec2 SdlInput::PointToCanvas(float x, float y) const
{
    return view.OutputToCanvas({x * pixelsPerPoint, y * pixelsPerPoint});
}

// Both values are shares of the output's size, 0 to 1, so no point-to-pixel ratio is involved.
Vec2 SdlInput::NormalisedToCanvas(float x, float y) const
{
    return view.OutputToCanvas({x * view.OutputWidth(), y * view.OutputHeight()});
}

bool SdlInput::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_DROPFILE:
        if (event.drop.file)
        {
            input.FileArrived(event.drop.file);
            // SDL hands the dropped name over to the receiver of the event, which must free it,
            // here once FileArrived has returned.
            SDL_free(event.drop.file);
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches. The finger events below already cover those,
        // so taking both would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        MouseDown(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        MouseUp(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        MouseMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        return true;
    case SDL_FINGERDOWN:
        // Touch positions arrive as shares of the window and are scaled to output pixels.
        TouchDown(event.tfinger.fingerId,
                  {event.tfinger.x * view.OutputWidth(), event.tfinger.y * view.OutputHeight()});
        return true;
    case SDL_FINGERMOTION:
        TouchMove(event.tfinger.fingerId,
                  {event.tfinger.x * view.OutputWidth(), event.tfinger.y * view.OutputHeight()});
        return true;
    case SDL_FINGERUP:
        TouchUp(event.tfinger.fingerId,
                {event.tfinger.x * view.OutputWidth(), event.tfinger.y * view.OutputHeight()});
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        auto key = KeyFor(event.key.keysym.sym);
        if (!key)
            return false;
        const bool down = event.type == SDL_KEYDOWN;
        // Held keys repeat; the game wants one press.
        if (down && event.key.repeat)
            return true;
        // Recorded so that ReleaseAll knows which keys to let go.
        heldKeys[static_cast<int>(*key)] = down;
        if (down)
            input.KeyDown(*key);
        else
            input.KeyUp(*key);
        return true;
    }
    default:
        return gamepads.Handle(event);
    }
}

void SdlInput::MouseDown(float x, float y)
{
    const Vec2 output{x * pixelsPerPoint, y * pixelsPerPoint};
    // The clamped point is for Input only; the bar test below needs the raw one, since a clamped
    // point would always seem to be on the canvas.
    const Vec2 canvas = view.ClampToCanvas(view.OutputToCanvas(output));
    input.SetMousePosition(canvas);
    // A click in a bar moves the pointer but presses nothing, and `mouseDown` stays false, so its
    // release is ignored too.
    if (!view.OnCanvas(output) || mouseDown)
        return;
    mouseDown = true;
    input.FingerDown(0, canvas);
    input.MouseButtonDown(canvas);
}

void SdlInput::MouseMove(float x, float y)
{
    const Vec2 canvas = view.ClampToCanvas(PointToCanvas(x, y));
    input.SetMousePosition(canvas);
    if (mouseDown)
        input.FingerMove(0, canvas);
}

void SdlInput::MouseUp(float x, float y)
{
    // A release outside the canvas still counts, at the nearest edge, so that a drag ending in a
    // bar does not leave finger 0 down.
    const Vec2 canvas = view.ClampToCanvas(PointToCanvas(x, y));
    input.SetMousePosition(canvas);
    if (!mouseDown)
        return;
    mouseDown = false;
    input.FingerUp(0, canvas);
}

int SdlInput::FreeFinger() const
{
    // Finds the lowest number not in use: with touches on 0 and 2 the next gets 1. While the mouse
    // is down it owns 0, so a first touch then gets 1.
    for (int finger = 0;; ++finger)
    {
        bool taken = finger == 0 && mouseDown;
        for (const auto& [id, used] : touchFingers)
            taken = taken || used.finger == finger;
        if (!taken)
            return finger;
    }
}

void SdlInput::TouchDown(std::int64_t id, Vec2 output)
{
    // A touch that starts in a bar gets no entry, and its later moves and lift are dropped by the
    // lookups below.
    if (!view.OnCanvas(output) || touchFingers.contains(id))
        return;
    const int finger = FreeFinger();
    const Vec2 canvas = view.OutputToCanvas(output);
    touchFingers[id] = {finger, canvas};
    input.FingerDown(finger, canvas);
}

void SdlInput::TouchMove(std::int64_t id, Vec2 output)
{
    auto found = touchFingers.find(id);
    if (found == touchFingers.end())
        return;
    // The position is kept because ReleaseAll has no event to take one from.
    found->second.last = view.ClampToCanvas(view.OutputToCanvas(output));
    input.FingerMove(found->second.finger, found->second.last);
}

void SdlInput::TouchUp(std::int64_t id, Vec2 output)
{
    auto found = touchFingers.find(id);
    if (found == touchFingers.end())
        return;
    // The finger number is free for another touch once the entry is erased.
    input.FingerUp(found->second.finger, view.ClampToCanvas(view.OutputToCanvas(output)));
    touchFingers.erase(found);
}

void SdlInput::ReleaseAll()
{
    const Vec2 mouse = input.MousePosition();
    if (mouseDown)
    {
        // With the flag cleared and the touches forgotten, the real mouse or touch release
        // arriving later sends no second FingerUp.
        mouseDown = false;
        input.FingerUp(0, mouse);
    }
    for (const auto& [id, touch] : touchFingers)
        input.FingerUp(touch.finger, touch.last);
    touchFingers.clear();
    // Keys already released stay in the map as false, hence the check.
    for (const auto& [key, down] : heldKeys)
        if (down)
            input.KeyUp(static_cast<Key>(key));
    heldKeys.clear();
    gamepads.ReleaseAll();
}

} // namespace engine
