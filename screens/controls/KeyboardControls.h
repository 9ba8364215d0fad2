#pragma once

#include "engine/core/Ref.h"
#include "screens/controls/KeyboardSteering.h"

class Player;

// The keyboard on the level screen, for the desktop edition: it steers the level's player in the
// control scheme the options chose (see KeyboardSteering). Z clicks the undo button, so undo stays
// off when the button is (after the level is finished). While a dialog or panel covers the screen
// (rate, success, alert, a first-meeting card...), none of the keys acts on what lies beneath.
class KeyboardControls : public engine::Cloneable<KeyboardControls, KeyboardSteering>
{
public:
    KeyboardControls() = default;
    KeyboardControls(const KeyboardControls&) = default;

    // Set by the layout.
    engine::Ref<Player> player;

protected:
    Walker* Steered() const override;
    bool IsSwipeScheme() const override;
};
