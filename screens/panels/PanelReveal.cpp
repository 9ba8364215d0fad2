/*
 * Makes a shown panel invisible and unresponsive, then runs a coroutine that waits out the pause
 * and fades it in. The window handler's active flag is only read here, after the pause and on each
 * frame of the fade, so hiding the panel in between ends the reveal.
 */
#include "screens/panels/PanelReveal.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/WidgetGroup.h"
#include "screens/panels/WindowHandler.h"

#include <algorithm>

void PanelReveal::Reveal(float pause)
{
    auto* group = Object().Get<engine::WidgetGroup>();
    if (!group)
        return;
    // Undoes the opacity and input that Show has just set, hence the order of the two calls;
    // pointer blocking is left on, so the unseen panel still covers the board.
    group->SetAlpha(0);
    group->SetInteractable(false);
    StartRoutine(Play(pause));
}

bool PanelReveal::PanelHidden() const
{
    const auto* handler = Object().Get<WindowHandler>();
    return handler && !handler->IsActive();
}

engine::Routine PanelReveal::Play(float pause)
{
    revealing = true;
    co_await engine::WaitSeconds{pause};
    auto* group = Object().Get<engine::WidgetGroup>();
    if (PanelHidden() || !group)
    {
        revealing = false;
        co_return;
    }
    // Seen, so it answers: a tap on a button it shows is a tap on that button.
    group->SetInteractable(true);
    const engine::Tween fade(engine::Runtime::Current().GetTime().Now(), FADE_SECONDS);
    for (;;)
    {
        const float t = fade.Progress(engine::Runtime::Current().GetTime().Now());
        // Tested before the opacity is written, so a panel hidden during the fade keeps the 0 that
        // Hide gave it.
        if (PanelHidden())
            break;
        group->SetAlpha(std::max(t, 0.01f));
        if (t >= 1)
            break;
        co_await engine::NextFrame{};
    }
    revealing = false;
}
