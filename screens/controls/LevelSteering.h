#pragma once

#include "engine/core/Ref.h"
#include "screens/controls/ActionSteering.h"

class Player;

// The actions of play on the level screen: they steer the level's player in the control scheme the
// options chose (see ActionSteering). Undo clicks the undo button, so undo stays off when the button
// is (after the level is finished). While a dialog or panel covers the screen (rate, success, alert,
// a first-meeting card...), none of them acts on what lies beneath.
class LevelSteering : public engine::Cloneable<LevelSteering, ActionSteering>
{
public:
    LevelSteering() = default;
    LevelSteering(const LevelSteering&) = default;

    // Set by the layout.
    engine::Ref<Player> player;

protected:
    Walker* Steered() const override;
    bool IsSwipeScheme() const override;
};
