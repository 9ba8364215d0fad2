// The tutorial's records in the game manager's shared history, and their undo.
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/UndoHistory.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/PlayerTutorial.h"

// The record takes the player's position as it is at this call; the direction is not used.
void GameManager::AddToHistory(Tutorial::PlayerTutorial& player, engine::Vec2)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    History().Add(record);
}

// Both pieces go into one record, so a push is a single entry in the history.
void GameManager::AddToHistory(Tutorial::PlayerTutorial& player, Tutorial::CrateTutorial& crate, engine::Vec2)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.AddCratePosition(crate);
    History().Add(record);
}

void GameManager::BackMovementTutorial()
{
    // BackTutorial refuses while the crate moves, for example, and a refused undo is not
    // announced.
    if (History().TakeBack(&MovingHistory::BackTutorial))
        PlayEvents::Undone();
}
