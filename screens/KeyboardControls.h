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
class Player;

// The keyboard on the level screen, for the desktop edition: the arrow keys and W A S D steer the
// player in the control scheme in force. With swipes, each key press is one swipe. With the
// on-screen pad, a key held down holds that direction and releasing it stops (or hands over to
// another direction key still held); a key tapped between two fixed steps still makes its step.
// Z clicks the undo button, so undo stays off when the button is (after the level is finished).
// While a dialog or panel covers the screen and catches the pointer (rate, success, alert, a
// tutorial card...), none of these keys acts on what lies beneath, and a held direction stops.
class KeyboardControls : public engine::Cloneable<KeyboardControls>
{
public:
    KeyboardControls() = default;
    KeyboardControls(const KeyboardControls&) = default;

    // Set by the layout.
    engine::Ref<Player> player;
    engine::Ref<engine::Button> undoButton;

protected:
    void OnFrame() override;

private:
    struct Binding
    {
        engine::Key key;
        engine::Direction direction;
    };

    static const std::array<Binding, 8> BINDINGS;

    void Hold(Player& walker, engine::Direction direction);
    bool AnyKeyActs(const engine::Input& input) const;
    // Forgets the keys held and stops the walk they held.
    void LetGo();
    void HeldKeys(Player& walker, const engine::Input& input);

    std::vector<engine::Direction> held;
    // Fixed steps seen when the latest direction was taken up; a stop waits for one more.
    long holdStartedAtStep = -1;
    bool stopPending = false;
};
