/*
 * Hides its own object once the referenced button is interactable, checking at start and on each
 * frame callback.
 */
#include "screens/selection/LockIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void LockIcon::OnStart()
{
    Refresh();
}
void LockIcon::OnFrame()
{
    Refresh();
}

void LockIcon::Refresh()
{
    if (const auto* target = button.Get(); target && target->Interactable())
        Object().SetActive(false);
}
