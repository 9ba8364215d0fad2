#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WindowHandler;

// The main menu's start: the first finger that touches the screen outside every widget (once the
// start-up splash has finished and the game manager exists) asks the screen's controller to start
// the game, which offers the tutorial on the first play and opens level selection afterwards; so
// does a confirm (Enter, Space, a controller's A) while no button has the focus and no dialog is up.
// Touches on buttons and the options keep their own meaning; a finger held down counts once. The
// options action (a controller's Start) opens the options.
class StartGame : public engine::Cloneable<StartGame>
{
public:
    StartGame() = default;
    StartGame(const StartGame&) = default;

    // Set by the layout.
    engine::Ref<WindowHandler> options;

protected:
    void OnFrame() override;

private:
    bool Touched() const;
};
