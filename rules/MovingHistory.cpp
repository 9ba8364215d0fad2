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

bool MovingHistory::CellsFree(const MovingObject* pushed, const MovingObject* walker) const
{
    if (pushed && pushed->CellTaken(cratePosition, {walker}))
        return false;
    return !walker || walker->IsMoving() || !walker->CellTaken(playerPosition, {pushed});
}

bool MovingHistory::MayGoBack(Crate* pushed, Player* walker) const
{
    if (!CellsFree(pushed, walker))
        return false;
    // A crate that fell in comes back out: its hole must be free to open again.
    if (pushed && !pushed->Object().ActiveSelf())
        if (Hole* filled = pushed->hole.Get();
            filled && pushed->CellTaken(filled->Object().Position().XY(), {walker}))
            return false;
    return true;
}

bool MovingHistory::Back()
{
    Crate* pushed = crate.Get();
    Player* walker = player.Get();
    if (pushed && pushed->IsMoving())
        return false;
    // A piece that moved on by itself (an arrow ride, a slide belonging to an older record) may
    // stand where this record would put a piece back: wait until it has gone.
    if (!MayGoBack(pushed, walker))
        return false;
    if (pushed)
    {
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
    if (walker)
    {
        if (walker->IsMoving())
            return false;
        walker->MoveBack(playerPosition);
    }
    return true;
}
