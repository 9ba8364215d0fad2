#pragma once

#include "engine/core/Component.h"

// The main menu's start: the first finger that touches the screen outside every widget (once the
// start-up splash has finished and the game manager exists) asks the screen's controller to start
// the game, which offers the tutorial on the first play and opens level selection afterwards.
// Touches on buttons and the options keep their own meaning; a finger held down counts once.
class StartGame : public engine::Cloneable<StartGame>
{
public:
    StartGame() = default;
    StartGame(const StartGame&) = default;

protected:
    void OnFrame() override;
};
