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
    if (Tutorial::CrateTutorial* pushed = crateTutorial.Get())
    {
        if (pushed->IsMoving())
            return false;
        pushed->MoveBack(cratePosition);
        if (TutorialUI* ui = TutorialUI::Instance())
            ui->SubtractPushesCounter();
    }
    if (Tutorial::PlayerTutorial* walker = playerTutorial.Get())
    {
        if (walker->IsMoving())
            return false;
        walker->MoveBack(playerPosition);
    }
    return true;
}
