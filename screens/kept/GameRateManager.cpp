#include "screens/kept/GameRateManager.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/SettingsKeys.h"

#include <cstdlib>

engine::Ref<GameRateManager> GameRateManager::instance;

namespace
{
engine::SettingsStore& Store()
{
    return engine::Runtime::Current().Store();
}

std::string Setting(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}
} // namespace

std::string GameRateManager::PlayStoreUrl()
{
    return Setting("CRATESWITCH_PLAY_STORE_URL", PLAY_STORE_URL);
}

std::string GameRateManager::AppStoreUrl()
{
    return Setting("CRATESWITCH_APP_STORE_URL", APP_STORE_URL);
}

void GameRateManager::OnCreate()
{
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
    {
        engine::Runtime::Current().World().Destroy(Object());
        return;
    }
    currCountdownValue = defaultCountdownValue;
}

void GameRateManager::OnStart()
{
    neverShowRate = Store().HasKey(SettingsKeys::GAME_RATE_NEVER);
    StartCountdown();
}

void GameRateManager::OnPause()
{
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(false);
    PauseCountdown();
}

void GameRateManager::OnResume()
{
    if (Object().IsDestroyed())
        return;
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(true);
    ResetCountdownFromPrefs();
}

bool GameRateManager::NeverShowRate() const
{
    return neverShowRate && Store().HasKey(SettingsKeys::GAME_RATE_NEVER);
}

void GameRateManager::StartCountdown()
{
    if (NeverShowRate() || counting)
        return;
    counting = true;
    StartRoutine(Countdown());
}

void GameRateManager::StopCountdown()
{
    if (!counting)
        return;
    counting = false;
    ++countdownGeneration;
}

engine::Routine GameRateManager::Countdown()
{
    const int generation = countdownGeneration;
    auto now = [] { return engine::Runtime::Current().GetTime().Now(); };
    for (;;)
    {
        // A countdown started again soon after a step (a quick pause and resume) first lets that
        // step's second pass, so pausing never makes the countdown run faster.
        double sinceLastStep = now() - lastStepTime;
        if (sinceLastStep < 1 - 1e-6)
        {
            co_await engine::WaitSeconds{static_cast<float>(1 - sinceLastStep)};
            if (generation != countdownGeneration)
                co_return;
        }
        lastStepTime = now();
        float left = currCountdownValue;
        currCountdownValue = left - 1;
        if (left <= 0)
            break;
        co_await engine::WaitSeconds{1.0f};
        if (generation != countdownGeneration)
            co_return;
    }
    counting = false;
    canShowRate = !NeverShowRate();
}

void GameRateManager::PauseCountdown()
{
    if (NeverShowRate())
        return;
    Store().SetFloat(SettingsKeys::GAME_RATE_COUNTDOWN, currCountdownValue);
    StopCountdown();
}

void GameRateManager::ResetCountdownFromPrefs()
{
    if (NeverShowRate())
        return;
    if (Store().HasKey(SettingsKeys::GAME_RATE_COUNTDOWN))
        currCountdownValue = Store().GetFloat(SettingsKeys::GAME_RATE_COUNTDOWN);
    StartCountdown();
}

void GameRateManager::RestartCountdown()
{
    // A flag raised since the dialog showed (a resume while it was open finds the time used up)
    // belongs to the countdown that has just been answered.
    canShowRate = false;
    currCountdownValue = defaultCountdownValue;
    // The used-up time left stored by an earlier pause must not greet the next launch when this
    // run ends without one.
    if (!NeverShowRate())
        Store().SetFloat(SettingsKeys::GAME_RATE_COUNTDOWN, currCountdownValue);
    StartCountdown();
}

void GameRateManager::DisableRate()
{
    Store().SetString(SettingsKeys::GAME_RATE_NEVER, SettingsKeys::TRUE_TEXT);
    StopCountdown();
    neverShowRate = true;
}
