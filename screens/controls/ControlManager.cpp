/*
 * Looks up the panel's handler at creation and acts on it once at start. Without a manager or
 * handler, or under a third scheme, the pad stays as it is.
 */
#include "screens/controls/ControlManager.h"

#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "screens/panels/WindowHandler.h"

void ControlManager::OnCreate()
{
    windowHandler = Object().Get<WindowHandler>();
}

void ControlManager::OnStart()
{
    GameManager* manager = GameManager::Instance();
    WindowHandler* pad = windowHandler.Get();
    if (!manager || !pad)
        return;
    if (manager->IsOnscreenControl() && !pad->IsActive())
        pad->Show();
    else if (manager->IsSwipeControl() && pad->IsActive())
        pad->Hide();
}
