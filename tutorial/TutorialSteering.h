#pragma once

#include "engine/core/Ref.h"
#include "screens/controls/ActionSteering.h"

namespace Tutorial
{

class PlayerTutorial;

// The actions of play on the tutorial screen, as on the level screen (see ActionSteering): the
// directions steer the tutorial player in the tutorial's current scheme, undo presses the undo
// button, restart the reload button (which asks first once pushes were made) but only while the
// script lets the player walk, and back returns to the main menu, or first takes back a restart
// question on show. The tutorial's windows and the success panel answer a confirm on their button
// (the focus's, see DefaultButton). While a panel covers the whole canvas (a tutorial window, the
// success panel) the directions and undo are ignored and a held walk stops.
class TutorialSteering : public engine::Cloneable<TutorialSteering, ActionSteering>
{
public:
    TutorialSteering() = default;
    TutorialSteering(const TutorialSteering&) = default;

    // Set by the layout.
    engine::Ref<PlayerTutorial> player;

protected:
    bool ScreenActions(engine::Input& input) override;
    Walker* Steered() const override;
    bool IsSwipeScheme() const override;
    bool RestartActs() const override;
};

} // namespace Tutorial
