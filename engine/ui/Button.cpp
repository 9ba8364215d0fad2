/*
 * Turns pointer, keyboard and code clicks into handler calls. A pointer click spans two calls:
 * PointerDown records an accepted press, and PointerUp acts only on such a press.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine
{

Button::Handler Button::clickCue;

void Button::SetClickCue(Handler cue)
{
    clickCue = std::move(cue);
}

void Button::Raise(const std::vector<Handler>& handlers)
{
    // A handler may load a screen or add handlers; work on a copy.
    auto copy = handlers;
    for (auto& handler : copy)
        if (handler)
            handler();
}

bool Button::AcceptsInput() const
{
    return interactable && GroupsAcceptInput() && Object().ActiveInHierarchy();
}

void Button::PointerDown()
{
    if (!AcceptsInput())
        return;
    pressed = true;
    Raise(pressHandlers);
}

void Button::PointerUp(bool stillOver)
{
    if (!pressed)
        return;
    // Cleared first, so release handlers already see the button as up. They run even if input was
    // switched off during the hold, which lets a held control stop; the click needs a new check,
    // after those handlers.
    pressed = false;
    Raise(releaseHandlers);
    if (stillOver && AcceptsInput())
    {
        if (clickCue)
            clickCue();
        Raise(clickHandlers);
    }
}

void Button::Click()
{
    if (!AcceptsInput())
        return;
    Raise(clickHandlers);
}

void Button::Activate()
{
    if (!AcceptsInput())
        return;
    if (clickCue)
        clickCue();
    Raise(clickHandlers);
}

} // namespace engine
