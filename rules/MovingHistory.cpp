#include "rules/MovingHistory.h"

#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/Crate.h"
#include "rules/Player.h"

void MovingHistory::AddPlayerPosition(Player& piece)
{
    player = piece;
    playerPosition = piece.Object().Position().XY();
}

void MovingHistory::AddCratePosition(Crate& piece)
{
    crate = piece;
    cratePosition = piece.Object().Position().XY();
}

bool MovingHistory::Back()
{
    if (Crate* pushed = crate.Get())
    {
        if (pushed->IsMoving())
            return false;
        GameManager* manager = GameManager::Instance();
        if (!pushed->Object().ActiveSelf())
        {
            pushed->Object().SetActive(true);
            pushed->Rise();
        }
        else if (!pushed->IsMoveable())
        {
            if (manager)
                manager->SetSwitchCount(manager->SwitchCount() + 1);
            pushed->SetIsMoveable(true);
        }
        pushed->MoveBack(cratePosition);
        if (manager)
        {
            manager->SubstractPushCount();
            PlayEvents::PushesChanged(manager->PushCount());
        }
    }
    if (Player* walker = player.Get())
    {
        if (walker->IsMoving())
            return false;
        walker->MoveBack(playerPosition);
    }
    return true;
}
