#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player;

// The main menu's walking figure: every fixed step, while the player on its object is short of
// `horizontalDestination` (world x) and not already stepping, it starts a one-cell step to the
// right (pushing a crate in the way, one second a cell). Once there it freezes the player for
// good and stops its walking animation; a step under way then ends where it is.
class PlayerInMainMenu : public engine::Cloneable<PlayerInMainMenu>
{
public:
    PlayerInMainMenu() = default;
    PlayerInMainMenu(const PlayerInMainMenu&) = default;

    // Set by the layout: world x at which the walk ends.
    float horizontalDestination = 0;

protected:
    void OnStart() override;
    void OnFixedStep() override;

private:
    engine::Ref<Player> player;
};
