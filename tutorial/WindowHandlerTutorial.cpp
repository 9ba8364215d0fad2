/*
 * Show and Hide both switch the panel through Apply, but only Show sets the latch that turns later
 * showings into no-ops.
 */
#include "tutorial/WindowHandlerTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetGroup.h"

#include <cassert>

void WindowHandlerTutorial::OnCreate()
{
    panelGroup = Object().Get<engine::WidgetGroup>();
    assert(panelGroup && "a tutorial window needs a widget group on its object");
}

void WindowHandlerTutorial::OnStart()
{
    if (defaultVisible)
        Show();
    else
        Hide();
}

void WindowHandlerTutorial::Show()
{
    if (shown)
        return;
    Apply(true);
    shown = true;
}

void WindowHandlerTutorial::Hide()
{
    // Leaves shown untouched, so hiding at start does not use up the single showing.
    Apply(false);
}

void WindowHandlerTutorial::ShowWithDelay(float delay)
{
    if (shown)
        return;
    // The name must match the string Perform compares.
    Invoke("Show", delay);
}

bool WindowHandlerTutorial::Perform(const std::string& operation)
{
    if (operation != "Show")
        return false;
    Show();
    return true;
}

void WindowHandlerTutorial::Apply(bool show)
{
    visible = show;
    // With NDEBUG the assert in OnCreate vanishes, so a null group can reach here.
    if (!panelGroup)
        return;
    panelGroup->SetAlpha(show ? 1.0f : 0.0f);
    panelGroup->SetInteractable(show);
    panelGroup->SetBlocksPointer(show);
}
