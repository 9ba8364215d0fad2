#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <string>

// Asks the player once to rate the game after a countdown of running time (300 s unless the
// layout says otherwise) that survives pauses and restarts of the app. When it runs out it raises
// CanShowRate, which the next screen's controller turns into the rate dialog. A yes or no answer
// turns the prompt off for good.
class GameRateManager : public engine::Cloneable<GameRateManager>
{
public:
    GameRateManager() = default;
    GameRateManager(const GameRateManager&) = default;

    static GameRateManager* Instance() { return instance.Get(); }
    // The app's pages on the two stores; the yes answer opens the first.
    static constexpr const char* PLAY_STORE_URL =
        "https://play.google.com/store/apps/details?id=com.crateswitch.game";
    static constexpr const char* APP_STORE_URL = "https://apps.apple.com/app/crate-switch/id0000000000";
    // The addresses in force: the constants unless an environment variable of this edition
    // (CRATESWITCH_PLAY_STORE_URL, CRATESWITCH_APP_STORE_URL) points elsewhere.
    static std::string PlayStoreUrl();
    static std::string AppStoreUrl();

    float defaultCountdownValue = 300;

    // A flag raised before the player turned the prompt off (a resume while the dialog was open)
    // no longer counts once it is off: "no" means no dialog ever again.
    bool CanShowRate() const { return canShowRate && !NeverShowRate(); }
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
