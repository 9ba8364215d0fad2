#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

#include <array>
#include <vector>

namespace engine
{
class Button;
}

namespace Tutorial
{

class PlayerTutorial;

// The keyboard on the tutorial screen, for the desktop edition, as on the level screen: the arrow
// keys and W A S D steer the tutorial player in the tutorial's current scheme (a held key holds
// a pad direction; under swipes each press is one swipe), Z presses the undo button, and the back
// key returns to the main menu. As on the level screen, while a panel covers the whole canvas (a
// tutorial window, the success panel) the direction keys and Z are ignored and a held walk stops.
class KeyboardControlsTutorial : public engine::Cloneable<KeyboardControlsTutorial>
{
public:
    KeyboardControlsTutorial() = default;
    KeyboardControlsTutorial(const KeyboardControlsTutorial&) = default;

    // Set by the layout.
    engine::Ref<PlayerTutorial> player;
    engine::Ref<engine::Button> undoButton;

protected:
    void OnFrame() override;

private:
    enum class Direction
    {
        Up,
        Down,
        Left,
        Right
    };
    struct Binding
    {
        engine::Key key;
        Direction direction;
    };

    static const std::array<Binding, 8> BINDINGS;

    bool AnyKeyActs(const engine::Input& input) const;
    void Release(PlayerTutorial& walker);
    static void Swipe(PlayerTutorial& walker, Direction direction);
    void Hold(PlayerTutorial& walker, Direction direction);
    void HeldKeys(PlayerTutorial& walker, const engine::Input& input);

    std::vector<Direction> held;
    // Fixed steps seen when the latest direction was taken up; a stop waits for one more.
    long holdStartedAtStep = -1;
    bool stopPending = false;
};

} // namespace Tutorial
