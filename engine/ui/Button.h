#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace engine
{

// A pressable widget. A click is a press and a release over the button while it is interactable
// and every group above it accepts input. Press and release events serve held controls (a
// direction pad). Handlers are bound by the screen layouts.
class Button : public Cloneable<Button, Widget>
{
public:
    using Handler = std::function<void()>;

    Button()
    {
        SetPointerTarget(true);
        SetFocusable(true);
    }
    Button(const Button& other) = default;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable and its groups accept input.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressed; }

    void OnClick(Handler handler) { clickHandlers.push_back(std::move(handler)); }
    void OnPress(Handler handler) { pressHandlers.push_back(std::move(handler)); }
    void OnRelease(Handler handler) { releaseHandlers.push_back(std::move(handler)); }

    // The pointer events, raised by the UI system (and by test drivers).
    void PointerDown();
    void PointerUp(bool stillOver);
    // A whole click, as a player's: nothing happens when the button does not accept input.
    void Click();
    // A click by the player's keyboard or controller on the focused button: a click with the
    // click cue, as the pointer's.
    void Activate();
    bool TakesFocus() const override { return Widget::TakesFocus() && interactable; }

    // Runs before the handlers of every click a pointer makes on any button (the game's tap
    // sound); a Click from code, such as a keyboard shortcut, goes without it. One for the whole
    // run, replaced by the next call.
    static void SetClickCue(Handler cue);

    PictureRef normalPicture, pressedPicture, disabledPicture;
    Color tint;

private:
    static void Raise(const std::vector<Handler>& handlers);

    static Handler clickCue;

    bool interactable = true;
    bool pressed = false;
    std::vector<Handler> clickHandlers, pressHandlers, releaseHandlers;
};

} // namespace engine
