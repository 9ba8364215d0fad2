// The finish of a level, defined beside the undo history: a level of another source than the
// shipped ones keeps its best solution as the history's move letters, and the game state below the
// rules knows no history to ask (a call from game/ into rules/ would be a circle between the two
// libraries, which links only where something else happens to pull this file in).
#include "game/GameManager.h"
#include "game/PlayEvents.h"

void GameManager::HitSwitch()
{
    --switchCount;
    if (switchCount == 0)
        GameOver();
}

void GameManager::GameOver()
{
    // A watched solution is the game's, not the player's: no stars, no best, no unlock.
    if (watching)
        return;
    const int stars = PlayEvents::StarsFor(pushCount);
    PlayEvents::StarsWon(stars);
    // A shipped level keeps its settings keys; any other level its record by content key, and it
    // unlocks nothing and adds no stars to the shipped levels' total.
    if (levelInPlay && levelInPlay->ShippedNumber() == 0)
        finishWasNewBest =
            records.RecordFinish(levelInPlay->ContentKey(), stars, MoveCount(), pushCount, MovesText());
    else
    {
        progress.RecordFinish(currentLevel, stars, pushCount, MoveCount());
        finishWasNewBest = progress.FinishWasNewBest();
    }
    PlayEvents::LevelFinished();
}
