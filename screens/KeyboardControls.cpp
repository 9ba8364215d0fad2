/*
 * Passes swipe, hold and stop orders on to the player. The reference is looked up at each call, so
 * without a player the orders do nothing.
 */
#include "screens/KeyboardControls.h"

#include "game/GameManager.h"
#include "rules/Player.h"

bool KeyboardControls::HasWalker() const
{
    return player.Get() != nullptr;
}

bool KeyboardControls::IsSwipeScheme() const
{
    // Without a game manager the answer is false.
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsSwipeControl();
}

void KeyboardControls::Swipe(engine::Direction direction)
{
    if (Player* walker = player.Get())
        walker->Swipe(direction);
}

void KeyboardControls::Hold(engine::Direction direction)
{
    if (Player* walker = player.Get())
        walker->Hold(direction);
}

void KeyboardControls::Stop()
{
    if (Player* walker = player.Get())
        walker->Stop();
}
