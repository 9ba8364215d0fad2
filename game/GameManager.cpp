/*
 * Keeps the game state that outlives a screen, from the first manager's creation to quitting. The
 * start loads progress and options from the settings store, opens the level records, then applies
 * the options to the platform and the sound. A level is in play either by number alone or as a
 * PlayedLevel, and the two setters keep both fields in step. The best-result lookups depend on
 * that: shipped levels are answered from progress, others from the records by content key.
 */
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
#include "game/StoredSetting.h"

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
    // The first manager claims the instance; a later one destroys its own object and leaves the
    // first in place.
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
        progress.Load();
        InitPrefsBoolValue(SettingsKeys::ONSCREEN_CONTROL, onscreenControl, true);
        // Needs the on-screen value loaded just before: with no swipe key stored, a stored
        // on-screen false turns swipe on.
        InitPrefsBoolValue(SettingsKeys::SWIPE_CONTROL, swipeControl, !onscreenControl);
        InitPrefsBoolValue(SettingsKeys::EFFECTS, effectsOn, true);
        InitPrefsBoolValue(SettingsKeys::REDUCED_MOTION, reducedMotion, false);
        // levelCount must be set before the start, since the loaded progress is checked against it
        // here.
        progress.HoldToItsMeaning(levelCount);
    }
    records.Open(engine::Runtime::Current().DataFolder());
    engine::EffectPlayer::Instance().SetEnabled(effectsOn);
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(true);
}

void GameManager::SetCurrentLevel(int value)
{
    currentLevel = value;
    // A level left here would make BestPushesInPlay answer for it instead of the number just
    // chosen.
    levelInPlay.reset();
}

void GameManager::SetLevelInPlay(std::shared_ptr<const PlayedLevel> level)
{
    // Read before the move below, which empties the pointer; a null level gives 0.
    currentLevel = level ? level->ShippedNumber() : 0;
    levelInPlay = std::move(level);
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

bool GameManager::IsFullscreen() const
{
    return engine::Runtime::Current().GetPlatform().IsFullscreen();
}

void GameManager::SetFullscreen(bool value)
{
    engine::Runtime::Current().GetPlatform().SetFullscreen(value);
    Store().SetString(SettingsKeys::WINDOW_FULLSCREEN, SettingsKeys::BoolText(value));
}

void GameManager::OnQuit()
{
    engine::Runtime::Current().GetPlatform().SetKeepScreenAwake(false);
}

void GameManager::InitPrefsIntValue(const std::string& key, int& value, int defaultValue)
{
    StoredSetting::LoadInt(key, value, defaultValue);
}

void GameManager::InitPrefsBoolValue(const std::string& key, bool& value, bool defaultValue)
{
    StoredSetting::LoadBool(key, value, defaultValue);
}

const LevelRecords::Record* GameManager::RecordInPlay() const
{
    if (!levelInPlay || levelInPlay->ShippedNumber() != 0)
        return nullptr;
    return records.Find(levelInPlay->ContentKey());
}

std::optional<int> GameManager::BestPushesInPlay() const
{
    // A shipped level chosen as a PlayedLevel also lands here: for number 7, SetLevelInPlay has
    // set currentLevel to 7.
    if (!levelInPlay || levelInPlay->ShippedNumber() != 0)
        return BestPushes(currentLevel);
    const LevelRecords::Record* record = RecordInPlay();
    return record && record->Solved() ? std::optional<int>(record->bestPushes) : std::nullopt;
}

std::optional<std::string> GameManager::GetLanguageName(int index) const
{
    if (index < 0 || index >= static_cast<int>(languages.size()))
        return std::nullopt;
    return languages[index];
}

int GameManager::GetLanguageIndex(const std::string& name) const
{
    // 0 is also the first language's index, so callers cannot tell an unknown name from that one.
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == name)
            return static_cast<int>(i);
    return 0;
}
