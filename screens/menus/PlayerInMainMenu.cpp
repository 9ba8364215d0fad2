#include "screens/menus/PlayerInMainMenu.h"

#include "engine/core/GameObject.h"
#include "rules/Crate.h"
#include "rules/Player.h"

void PlayerInMainMenu::OnStart()
{
    player = Object().Get<Player>();
}

void PlayerInMainMenu::OnFixedStep()
{
    Player* walker = player.Get();
    if (!walker)
        return;
    if (walker->Object().Position().x >= horizontalDestination)
    {
        walker->SetIsMoveable(false);
        walker->StopAnims();
        return;
    }
    if (walker->IsMoving())
        return;
    // The figure has no held direction of its own, so its walking flag is raised here for the
    // look; the player's own fixed step lowers it again whenever a step has ended.
    if (walker->Move<Crate>(1.0f, 0.0f))
        walker->SetAnimName(Player::MOVE_RIGHT);
}
