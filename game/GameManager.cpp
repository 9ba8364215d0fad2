#include "game/GameManager.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/PlayEvents.h"
#include "game/SettingsKeys.h"

engine::Ref<GameManager> GameManager::instance;

namespace
{
engine::SettingsStore& Store()
{
    return engine::Runtime::Current().Store();
}
} // namespace

void GameManager::OnCreate()
{
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        engine::Runtime::Current().World().Destroy(Object());
}

void GameManager::OnStart()
{
    InitPrefsIntValue(SettingsKeys::MAX_LEVEL, maxLevel, 1);
    InitPrefsIntValue(SettingsKeys::STAR_COLLECTED, starCollectedCount, 0);
    InitPrefsBoolValue(SettingsKeys::ONSCREEN_CONTROL, onscreenControl, true);
    InitPrefsBoolValue(SettingsKeys::SWIPE_CONTROL, swipeControl, !onscreenControl);
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(true);
}

void GameManager::OnQuit()
{
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(false);
}

void GameManager::InitPrefsIntValue(const std::string& key, int& value, int defaultValue)
{
    if (!Store().HasKey(key))
    {
        value = defaultValue;
        Store().SetInt(key, defaultValue);
        return;
    }
    value = Store().GetInt(key, defaultValue);
}

void GameManager::InitPrefsBoolValue(const std::string& key, bool& value, bool defaultValue)
{
    if (!Store().HasKey(key))
    {
        value = defaultValue;
        Store().SetString(key, SettingsKeys::BoolText(defaultValue));
        return;
    }
    std::string stored = Store().GetString(key);
    if (auto parsed = SettingsKeys::ParseBool(stored))
    {
        value = *parsed;
        return;
    }
    // The game never writes such a text; take the default and mend the store.
    engine::Log::Error("Setting \"" + key + "\" holds \"" + stored + "\", not True or False; using " +
                       SettingsKeys::BoolText(defaultValue));
    value = defaultValue;
    Store().SetString(key, SettingsKeys::BoolText(defaultValue));
}

void GameManager::GameOver()
{
    const int stars = PlayEvents::StarsFor(pushCount);
    PlayEvents::StarsWon(stars);

    const std::string key = SettingsKeys::LevelStarCount(currentLevel);
    int previous = 0;
    if (Store().HasKey(key))
    {
        previous = Store().GetInt(key);
        if (previous < stars)
            Store().SetInt(key, stars);
    }
    else
        Store().SetInt(key, stars);
    AddStarCollected(stars - previous);

    if (currentLevel == maxLevel)
    {
        maxLevel = currentLevel + 1;
        Store().SetInt(SettingsKeys::MAX_LEVEL, maxLevel);
    }
    PlayEvents::LevelFinished();
}

void GameManager::HitSwitch()
{
    --switchCount;
    if (switchCount == 0)
        GameOver();
}

void GameManager::AddStarCollected(int amount)
{
    if (amount < 0)
        return;
    starCollectedCount += amount;
    Store().SetInt(SettingsKeys::STAR_COLLECTED, starCollectedCount);
}

std::optional<std::string> GameManager::GetLanguageName(int index) const
{
    if (index < 0 || index >= static_cast<int>(languages.size()))
        return std::nullopt;
    return languages[index];
}

int GameManager::GetLanguageIndex(const std::string& name) const
{
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == name)
            return static_cast<int>(i);
    return 0;
}

void GameManager::AddToHistory(Player& player, engine::Vec2)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    historyList.push_back(record);
}

void GameManager::AddToHistory(Player& player, Crate& crate, engine::Vec2)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.AddCratePosition(crate);
    historyList.push_back(record);
}

void GameManager::BackMovement()
{
    if (historyList.empty())
        return;
    if (!historyList.back().Back())
        return;
    historyList.pop_back();
    PlayEvents::Undone();
}
