/*
 * Supplies the player to steer; without a game manager the scheme counts as not swipe.
 */
#include "screens/controls/KeyboardControls.h"

#include "game/GameManager.h"
#include "rules/Player.h"

Walker* KeyboardControls::Steered() const
{
    return player.Get();
}

bool KeyboardControls::IsSwipeScheme() const
{
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsSwipeControl();
}
