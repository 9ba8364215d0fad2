#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/tiles/Direction.h"

#include <array>
#include <vector>

namespace engine
{
class Button;
}
class Walker;

// The keyboard of the desktop edition on a screen with a walker (the level, the tutorial): the
// arrow keys and W A S D steer it in the screen's control scheme. With swipes, each key press is
// one swipe. With the on-screen pad, a key held down holds that direction and releasing it stops
// (or hands over to another direction key still held); a key tapped between two fixed steps still
// makes its step. Z clicks the undo button, so undo stays off when the button is; Y or
// Ctrl+Shift+Z clicks the redo button (where the screen has one) the same way, and R the reload
// button (which asks first once pushes were made). While a dialog
// or panel covers the screen and catches the pointer, none of these keys acts on what lies
// beneath, and a held direction stops. Each screen's keyboard names its walker and its scheme.
class KeyboardSteering : public engine::Component
{
public:
    KeyboardSteering() = default;
    KeyboardSteering(const KeyboardSteering&) = default;

    // Set by the layout.
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button> reloadButton;

protected:
    void OnFrame() override;

    // Keys of the screen's own, read before any other; true ends the frame there.
    virtual bool ScreenKeys(const engine::Input&) { return false; }
    // The screen's walker, while it exists.
    virtual Walker* Steered() const = 0;
    virtual bool IsSwipeScheme() const = 0;
    // Whether R may press the reload button now; a screen with a script of its own may hold it back.
    virtual bool ReloadKeyActs() const { return true; }

private:
    struct Binding
    {
        engine::Key key;
        engine::Direction direction;
    };

    static const std::array<Binding, 8> BINDINGS;

    bool AnyKeyActs(const engine::Input& input) const;
    // Forgets the keys held and stops the walk they held.
    void LetGo();
    void HeldKeys(Walker& walker, const engine::Input& input);
    void HoldFromNow(Walker& walker, engine::Direction direction);

    std::vector<engine::Direction> held;
    // Fixed steps seen when the latest direction was taken up; a stop waits for one more.
    long holdStartedAtStep = -1;
    bool stopPending = false;
};
