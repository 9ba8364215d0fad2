// The tutorial's side of the undo record: its pieces and its push counter.
#include "engine/core/GameObject.h"
#include "rules/MovingHistory.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"

void MovingHistory::AddPlayerPosition(Tutorial::PlayerTutorial& piece)
{
    playerTutorial = piece;
    playerPosition = piece.Object().Position().XY();
}

void MovingHistory::AddCratePosition(Tutorial::CrateTutorial& piece)
{
    crateTutorial = piece;
    cratePosition = piece.Object().Position().XY();
}

bool MovingHistory::BackTutorial()
{
    Tutorial::CrateTutorial* pushed = crateTutorial.Get();
    Tutorial::PlayerTutorial* walker = playerTutorial.Get();
    if (pushed && pushed->IsMoving())
        return false;
    // As on a level: a piece is never put back onto a cell another piece holds or steps into.
    if (!CellsFree(pushed, walker))
        return false;
    if (pushed)
    {
        pushed->MoveBack(cratePosition);
        if (TutorialUI* ui = TutorialUI::Instance())
            ui->SubtractPushesCounter();
    }
    if (walker)
    {
        if (walker->IsMoving())
            return false;
        walker->MoveBack(playerPosition);
    }
    return true;
}
