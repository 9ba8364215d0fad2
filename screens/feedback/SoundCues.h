#pragma once

#include "engine/core/Component.h"
#include "game/PlayListener.h"

// The sounds of play on the level and tutorial screens: it listens to the level in play and has the effect
// player sound the game's effect for each moment (a step, a push, a bump, a lock, a fall, a slide,
// an arrow ride, an undo, the win). Whether effects are on is the effect player's own concern.
class SoundCues : public engine::Cloneable<SoundCues>, public PlayListener
{
public:
    SoundCues() = default;
    SoundCues(const SoundCues&) = default;

    void OnPlayerStepped() override;
    void OnPlayerBlocked(engine::GameObject& player, engine::Vec2 way) override;
    void OnCratePushed(Crate& crate) override;
    void OnTutorialCratePushed() override;
    void OnTutorialCrateLocked(engine::GameObject& crate) override;
    void OnCrateFell(Crate& crate) override;
    void OnCrateSlid(Crate& crate) override;
    void OnCrateRode(Crate& crate) override;
    void OnCrateLocked(Crate& crate) override;
    void OnUndone() override;
    void OnLevelFinished() override;
    void OnTutorialFinished() override;

protected:
    void OnCreate() override;
};
