#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/tiles/Direction.h"

#include <vector>

namespace engine
{
class Button;
}
class Walker;

// The actions of play on a screen with a walker (the level, the tutorial), from the keyboard or a
// game controller alike: the four directions steer it in the screen's control scheme. With swipes,
// each press is one swipe. With the on-screen pad, a direction held holds that way and letting go
// stops (or hands over to another direction still held); a press let go between two fixed steps
// still makes its step. Undo clicks the undo button, so undo stays off when the button is; redo
// the redo button, restart the reload button (which asks first once pushes were made), hint the
// hint button (where the screen has them). While a dialog or panel covers the screen and catches
// the pointer, none of these acts on what lies beneath, and a held direction stops; a direction
// the focus took (moving between the buttons) never reaches the walker. Each screen names its
// walker and its scheme.
class ActionSteering : public engine::Component
{
public:
    ActionSteering() = default;
    ActionSteering(const ActionSteering&) = default;

    // Set by the layout.
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button> reloadButton;
    engine::Ref<engine::Button> hintButton;

protected:
    void OnFrame() override;

    // Actions of the screen's own, read before any other; true ends the frame there.
    virtual bool ScreenActions(engine::Input&) { return false; }
    // The screen's walker, while it exists.
    virtual Walker* Steered() const = 0;
    virtual bool IsSwipeScheme() const = 0;
    // Whether restart may press the reload button now; a screen with a script of its own may hold it back.
    virtual bool RestartActs() const { return true; }

private:
    bool AnyActionActs(const engine::Input& input) const;
    // Clicks the buttons of the button actions pressed; true when one was.
    bool PressButtons(engine::Input& input);
    // Forgets the directions held and stops the walk they held.
    void LetGo();
    void HeldDirections(Walker& walker, engine::Input& input);
    void HoldFromNow(Walker& walker, engine::Direction direction);

    std::vector<engine::Direction> held;
    // Fixed steps seen when the latest direction was taken up; a stop waits for one more.
    long holdStartedAtStep = -1;
    bool stopPending = false;
};
