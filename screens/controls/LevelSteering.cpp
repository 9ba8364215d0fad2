/*
 * Hands its base the player; a missing game manager means the scheme isn't swipe.
 */
#include "screens/controls/LevelSteering.h"

#include "game/GameManager.h"
#include "rules/Player.h"

Walker* LevelSteering::Steered() const
{
    return player.Get();
}

bool LevelSteering::IsSwipeScheme() const
{
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsSwipeControl();
}
