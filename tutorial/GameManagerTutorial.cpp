// The tutorial's records in the game manager's shared history, and their undo.
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/PlayerTutorial.h"

// The direction is ignored: the record reads the player's position at this call, and that is where
// an undo puts the player back.
void GameManager::AddToHistory(Tutorial::PlayerTutorial& player, engine::Vec2)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    historyList.push_back(record);
}

void GameManager::AddToHistory(Tutorial::PlayerTutorial& player, Tutorial::CrateTutorial& crate, engine::Vec2)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.AddCratePosition(crate);
    historyList.push_back(record);
}

void GameManager::BackMovementTutorial()
{
    if (historyList.empty())
        return;
    // On a refusal the record stays last in the list and no undone event is sent.
    if (!historyList.back().BackTutorial())
        return;
    historyList.pop_back();
    PlayEvents::Undone();
}
