#include "game/GameManager.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/PlayEvents.h"
#include "game/SettingsKeys.h"
#include "rules/Crate.h"
#include "rules/Player.h"

#include <algorithm>
#include <limits>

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
    {
        // The defaults and every mended value reach the disk as one write.
        engine::SettingsStore::Batch batch(Store());
        InitPrefsIntValue(SettingsKeys::MAX_LEVEL, maxLevel, 1);
        InitPrefsIntValue(SettingsKeys::STAR_COLLECTED, starCollectedCount, 0);
        InitPrefsBoolValue(SettingsKeys::ONSCREEN_CONTROL, onscreenControl, true);
        InitPrefsBoolValue(SettingsKeys::SWIPE_CONTROL, swipeControl, !onscreenControl);
        InitPrefsBoolValue(SettingsKeys::EFFECTS, effectsOn, true);
        InitPrefsBoolValue(SettingsKeys::REDUCED_MOTION, reducedMotion, false);
        HoldProgressToItsMeaning();
    }
    engine::EffectPlayer::Instance().SetEnabled(effectsOn);
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(true);
}

int GameManager::HighestLevelAllowed() const
{
    // After the last level the game itself stores one past it.
    return levelCount > 0 ? levelCount + 1 : std::numeric_limits<int>::max();
}

// A hand-edited or damaged file may hold anything; the game's own writes keep these rules, so a
// value outside them is mended, logged and written back rather than played with.
void GameManager::HoldProgressToItsMeaning()
{
    const int highest = HighestLevelAllowed();
    if (maxLevel < 1 || maxLevel > highest)
    {
        const int mended = std::clamp(maxLevel, 1, highest);
        engine::Log::Error("Setting \"" + std::string(SettingsKeys::MAX_LEVEL) + "\" holds " +
                           std::to_string(maxLevel) + ", outside 1 to " + std::to_string(highest) +
                           "; using " + std::to_string(mended));
        maxLevel = mended;
        Store().SetInt(SettingsKeys::MAX_LEVEL, maxLevel);
    }
    if (levelCount <= 0)
        return;
    int total = 0;
    for (int level = 1; level <= levelCount; ++level)
        if (Store().HasKey(SettingsKeys::LevelStarCount(level)))
            total += BestStars(level);
    if (starCollectedCount != total)
    {
        engine::Log::Error("Setting \"" + std::string(SettingsKeys::STAR_COLLECTED) + "\" holds " +
                           std::to_string(starCollectedCount) + " but the levels' best stars add up to " +
                           std::to_string(total) + "; using " + std::to_string(total));
        starCollectedCount = total;
        Store().SetInt(SettingsKeys::STAR_COLLECTED, starCollectedCount);
    }
}

int GameManager::BestStars(int level)
{
    const std::string key = SettingsKeys::LevelStarCount(level);
    if (!Store().HasKey(key))
        return 0;
    if (!Store().HasInt(key))
    {
        // The key says the level was finished; how well is lost, so it counts as no stars.
        engine::Log::Error("Setting \"" + key + "\" is not a whole number; using 0");
        Store().SetInt(key, 0);
        return 0;
    }
    const int stored = Store().GetInt(key);
    if (stored >= 0 && stored <= MAX_STARS)
        return stored;
    const int mended = std::clamp(stored, 0, MAX_STARS);
    engine::Log::Error("Setting \"" + key + "\" holds " + std::to_string(stored) + ", outside 0 to " +
                       std::to_string(MAX_STARS) + "; using " + std::to_string(mended));
    Store().SetInt(key, mended);
    return mended;
}

void GameManager::SetEffectsOn(bool value)
{
    effectsOn = value;
    engine::EffectPlayer::Instance().SetEnabled(value);
    Store().SetString(SettingsKeys::EFFECTS, SettingsKeys::BoolText(value));
}

void GameManager::SetReducedMotion(bool value)
{
    reducedMotion = value;
    Store().SetString(SettingsKeys::REDUCED_MOTION, SettingsKeys::BoolText(value));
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
    if (!Store().HasInt(key))
    {
        engine::Log::Error("Setting \"" + key + "\" is not a whole number; using " +
                           std::to_string(defaultValue));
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
    // A watched solution is the game's, not the player's: no stars, no best, no unlock.
    if (watching)
        return;
    const int stars = PlayEvents::StarsFor(pushCount);
    PlayEvents::StarsWon(stars);

    {
        // The best stars, the total and the unlock land on disk together, so the file and its
        // backup never hold half a finish.
        engine::SettingsStore::Batch batch(Store());
        const std::string key = SettingsKeys::LevelStarCount(currentLevel);
        int previous = 0;
        if (Store().HasKey(key))
        {
            previous = BestStars(currentLevel);
            if (previous < stars)
                Store().SetInt(key, stars);
        }
        else
            Store().SetInt(key, stars);
        AddStarCollected(stars - previous);

        const std::optional<int> best = BestPushes(currentLevel);
        finishWasNewBest = !best || pushCount < *best;
        if (finishWasNewBest)
            Store().SetInt(SettingsKeys::LevelBestPushes(currentLevel), pushCount);

        if (currentLevel == maxLevel && maxLevel < std::numeric_limits<int>::max())
        {
            maxLevel = currentLevel + 1;
            Store().SetInt(SettingsKeys::MAX_LEVEL, maxLevel);
        }
    }
    PlayEvents::LevelFinished();
}

std::optional<int> GameManager::BestPushes(int level) const
{
    const std::string key = SettingsKeys::LevelBestPushes(level);
    if (!Store().HasKey(key))
        return std::nullopt;
    const int best = Store().GetInt(key, -1);
    // A hand-edited store may hold anything; a count below zero is no result.
    if (best < 0)
        return std::nullopt;
    return best;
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
    // Saturates instead of wrapping round to a negative total.
    starCollectedCount = amount > std::numeric_limits<int>::max() - starCollectedCount
                             ? std::numeric_limits<int>::max()
                             : starCollectedCount + amount;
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

void GameManager::AddToHistory(Player& player, engine::Vec2 direction)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.step = -direction;
    historyList.push_back(record);
    if (!redoing)
        redoList.clear();
    PlayEvents::MovesChanged(++moveCount);
}

void GameManager::AddToHistory(Player& player, Crate& crate, engine::Vec2 direction)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.AddCratePosition(crate);
    record.step = -direction;
    historyList.push_back(record);
    if (!redoing)
        redoList.clear();
    PlayEvents::MovesChanged(++moveCount);
}

void GameManager::BackMovement()
{
    if (historyList.empty())
        return;
    if (!historyList.back().Back())
        return;
    const bool ofThisLevel = static_cast<bool>(historyList.back().player);
    if (ofThisLevel)
        redoList.push_back(historyList.back());
    historyList.pop_back();
    if (ofThisLevel && moveCount > 0)
        PlayEvents::MovesChanged(--moveCount);
    PlayEvents::Undone();
}

bool GameManager::Redo()
{
    if (redoList.empty())
        return false;
    Player* walker = redoList.back().player.Get();
    if (!walker)
    {
        // Its screen was left: nothing of it can be made again.
        redoList.clear();
        return false;
    }
    // A crate still sliding or riding would meet the step at another moment than it did.
    if (Crate::AnyStepping())
        return false;
    redoing = true;
    const bool stepped = walker->StepAgain(redoList.back().step);
    redoing = false;
    if (!stepped)
        return false;
    redoList.pop_back();
    PlayEvents::Redone();
    return true;
}

void GameManager::ResetMoves()
{
    moveCount = 0;
    redoList.clear();
}
