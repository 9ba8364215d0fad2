/*
 * Both showing and hiding end in Apply, which keeps the active flag and the widget group in step.
 * OnCreate finds the group and sets the flag; OnStart then brings the group in line with it.
 */
#include "screens/panels/WindowHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetGroup.h"

#include <cassert>

void WindowHandler::OnCreate()
{
    panelGroup = Object().Get<engine::WidgetGroup>();
    assert(panelGroup && "a panel needs a widget group on its object");
    isActive = defaultVisible;
}

void WindowHandler::OnStart()
{
    if (defaultVisible)
        Show();
    else
        Hide();
}

void WindowHandler::Show()
{
    Apply(true);
}
void WindowHandler::Hide()
{
    Apply(false);
}

void WindowHandler::Apply(bool shown)
{
    // Set before the group is checked, so IsActive answers correctly even without a group.
    isActive = shown;
    if (!panelGroup)
        return;
    panelGroup->SetAlpha(shown ? 1.0f : 0.0f);
    panelGroup->SetInteractable(shown);
    panelGroup->SetBlocksPointer(shown);
}

void WindowHandler::ShowWithDelay(float delay)
{
    // The name must match the one Perform compares with, or the delayed call shows nothing.
    Invoke("Show", delay);
}

bool WindowHandler::Perform(const std::string& operation)
{
    if (operation != "Show")
        return false;
    Show();
    return true;
}
