#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <string>

// Asks the player once to rate the game after a countdown of running time (300 s unless the
// layout says otherwise) that survives pauses and restarts of the app. When it runs out it raises
// CanShowRate, which the next screen's controller turns into the rate dialog. A no answer, and a yes
// answer whose page opened, turn the prompt off for good. The prompt asks only where the edition has
// a page a player of it can rate on (StorePage): the desktop and browser editions have none of
// their own, so by default they never ask.
class GameRateManager : public engine::Cloneable<GameRateManager>
{
public:
    GameRateManager() = default;
    GameRateManager(const GameRateManager&) = default;

    static GameRateManager* Instance() { return instance.Get(); }
    // The game's pages on the two phone stores, where the yes answer would send a phone's player.
    // The game is on neither store, so neither has an address: a guessed one would send the player
    // to a page that is not the game's.
    static constexpr const char* PLAY_STORE_URL = "";
    static constexpr const char* APP_STORE_URL = "";
    // The addresses in force: the constants unless an environment variable of this edition
    // (CRATESWITCH_PLAY_STORE_URL, CRATESWITCH_APP_STORE_URL) gives one, as a build sold through a
    // store sets for its own page.
    static std::string PlayStoreUrl();
    static std::string AppStoreUrl();
    // The page the yes answer opens: "" where this edition has none, and then the prompt never asks.
    static std::string StorePage() { return PlayStoreUrl(); }

    float defaultCountdownValue = 300;

    // A flag raised before the player turned the prompt off (a resume while the dialog was open)
    // no longer counts once it is off: "no" means no dialog ever again.
    bool CanShowRate() const { return canShowRate && !NeverShowRate() && !StorePage().empty(); }
    void SetCanShowRate(bool value) { canShowRate = value; }
    bool NeverShowRate() const;
    float CurrentCountdownValue() const { return currCountdownValue; }
    // Whether the countdown is running now.
    bool IsCounting() const { return counting; }

    void StartCountdown();
    void PauseCountdown();
    void ResetCountdownFromPrefs();
    // A full new countdown (the "maybe later" answer), whatever pauses came before it.
    void RestartCountdown();
    void DisableRate();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause() override;
    void OnResume() override;

private:
    engine::Routine Countdown();
    void StopCountdown();

    static engine::Ref<GameRateManager> instance;
    float currCountdownValue = 0;
    bool neverShowRate = true;
    bool canShowRate = false;
    // Counts countdowns started, so that a stopped one ends at its next turn.
    int countdownGeneration = 0;
    bool counting = false;
    double lastStepTime = -1e9;
};
