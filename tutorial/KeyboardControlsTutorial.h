#pragma once

#include "engine/core/Ref.h"
#include "screens/controls/KeyboardSteering.h"

namespace Tutorial
{

class PlayerTutorial;

// The keyboard on the tutorial screen, for the desktop edition, as on the level screen (see
// KeyboardSteering): the arrow keys and W A S D steer the tutorial player in the tutorial's
// current scheme, Z presses the undo button, R the reload button (which asks first once pushes
// were made) but only while the script lets the player walk, and the back key returns to the main
// menu, or first takes back a restart question on show; Enter or
// Space press the success panel's play button once it shows (see DefaultButton); the tutorial's
// windows wait for a tap, so that a key pressed in passing never skips the lesson. While a
// panel covers the whole canvas (a tutorial window, the success panel) the direction keys and Z
// are ignored and a held walk stops.
class KeyboardControlsTutorial : public engine::Cloneable<KeyboardControlsTutorial, KeyboardSteering>
{
public:
    KeyboardControlsTutorial() = default;
    KeyboardControlsTutorial(const KeyboardControlsTutorial&) = default;

    // Set by the layout.
    engine::Ref<PlayerTutorial> player;

protected:
    bool ScreenKeys(const engine::Input& input) override;
    Walker* Steered() const override;
    bool IsSwipeScheme() const override;
    bool ReloadKeyActs() const override;
};

} // namespace Tutorial
