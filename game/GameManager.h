#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/LevelRecords.h"
#include "game/PlayedLevel.h"
#include "game/Progress.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Player;
class Crate;
class MovingHistory;
class UndoHistory;
namespace Tutorial
{
class PlayerTutorial;
class CrateTutorial;
} // namespace Tutorial

// The one object that holds the game's state across screens: progress (highest unlocked level,
// stars collected; game/Progress), the level in play and its counters, the control scheme, the
// languages on offer and the undo history (rules/UndoHistory). It loads progress and options from
// the settings store when it starts and keeps the screen awake while the game runs. Everything
// reaches it through Instance.
class GameManager : public engine::Cloneable<GameManager>
{
public:
    GameManager() = default;
    GameManager(const GameManager& other) = default;

    static GameManager* Instance() { return instance.Get(); }
    static void SetInstance(GameManager* manager) { instance = manager; }

    // Set by the layout.
    int levelCount = 0;
    std::vector<std::string> languages;

    int Page() const { return page; }
    void SetPage(int value) { page = value; }
    int PushCount() const { return pushCount; }
    void SetPushCount(int value) { pushCount = value; }
    int SwitchCount() const { return switchCount; }
    void SetSwitchCount(int value) { switchCount = value; }
    // The shipped level in play (0 while a level of another source is); setting it forgets the
    // level chosen with SetLevelInPlay.
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value);
    // The level in play when it is not simply the shipped level CurrentLevel names (level/LevelInPlay
    // is the whole level; the game state knows it as a PlayedLevel): null until one is chosen, and
    // again once a shipped level is chosen by number. CurrentLevel becomes its shipped number.
    const std::shared_ptr<const PlayedLevel>& LevelInPlay() const { return levelInPlay; }
    void SetLevelInPlay(std::shared_ptr<const PlayedLevel> level);
    bool IsOnscreenControl() const { return onscreenControl; }
    void SetIsOnscreenControl(bool value) { onscreenControl = value; }
    bool IsSwipeControl() const { return swipeControl; }
    void SetIsSwipeControl(bool value) { swipeControl = value; }
    // The options for sound effects and reduced motion; setting one stores it at once.
    bool EffectsOn() const { return effectsOn; }
    void SetEffectsOn(bool value);
    bool ReducedMotion() const { return reducedMotion; }
    void SetReducedMotion(bool value);
    // The game filling its screen (the platform's); setting it stores it at once, for the next run.
    bool IsFullscreen() const;
    void SetFullscreen(bool value);
    int MaxLevel() const { return progress.MaxLevel(); }
    int LevelCount() const { return levelCount; }
    int StarCollectedCount() const { return progress.StarCollectedCount(); }

    // Loads a setting into a field, storing the default when the key is missing (or holds a value
    // of another kind, which is logged).
    void InitPrefsIntValue(const std::string& key, int& value, int defaultValue);
    void InitPrefsBoolValue(const std::string& key, bool& value, bool defaultValue);

    // Best stars one level can earn.
    static constexpr int MAX_STARS = Progress::MAX_STARS;

    // Level completion: stars (scored and shown by the listening screen), best result, total,
    // unlock, then the screen hears that the level is finished (its success panel). The store
    // writes of one finish land on disk together.
    void GameOver();
    // One more switch covered (a crate locked on it); the level ends when none is left.
    void HitSwitch();

    // Watching a solution: the level screen's next start plays the level's solution instead of the
    // player (RequestWatch, taken by that screen), and while one is watched the finish scores,
    // stores and shows nothing.
    void RequestWatch() { watchRequested = true; }
    bool TakeWatchRequest() { return std::exchange(watchRequested, false); }
    bool WatchRequested() const { return watchRequested; }
    bool Watching() const { return watching; }
    void SetWatching(bool value) { watching = value; }

    // The fewest pushes `level` was won with, when it was won and the stored value is sound.
    std::optional<int> BestPushes(int level) const { return progress.BestPushes(level); }
    std::optional<int> BestMoves(int level) const { return progress.BestMoves(level); }
    // Whether the last finish beat (or set) the level's best push count.
    bool FinishWasNewBest() const { return finishWasNewBest; }
    // The results on every level that is not a shipped one, by content key (read as the game starts).
    LevelRecords& Records() { return records; }
    const LevelRecords& Records() const { return records; }
    // The record of the level in play when it is not a shipped one, or nothing.
    const LevelRecords::Record* RecordInPlay() const;
    // The fewest pushes the level in play was won with, whatever its source.
    std::optional<int> BestPushesInPlay() const;

    // A negative amount changes nothing.
    void AddStarCollected(int amount) { progress.AddStarCollected(amount); }
    void AddPushCount() { ++pushCount; }
    void SubstractPushCount() { --pushCount; }
    void ResetPushCount() { pushCount = 0; }

    // The language at `index`, or nothing when there is none.
    std::optional<std::string> GetLanguageName(int index) const;
    // The position of the first language equal to `name`; 0 when none is (or name is empty).
    int GetLanguageIndex(const std::string& name) const;

    // The undo history of the levels and the tutorial, one for the run. The names below reach it;
    // they are defined beside it (rules/GameManagerHistory.cpp, the tutorial's forms in
    // tutorial/GameManagerTutorial.cpp), since it works on the board's pieces, which the game
    // state does not know.
    UndoHistory& History() const;
    // Undo records: a step of the player, or a push of a crate. `direction` (the reverse of the
    // step) is not kept; records name the pieces and the cells they leave.
    void AddToHistory(Player& player, engine::Vec2 direction);
    void AddToHistory(Player& player, Crate& crate, engine::Vec2 direction);
    // Takes back the newest record; a record whose pieces are still moving stays for a later press.
    void BackMovement();
    // The tutorial's records and undo, in the same shared list.
    void AddToHistory(Tutorial::PlayerTutorial& player, engine::Vec2 direction);
    void AddToHistory(Tutorial::PlayerTutorial& player, Tutorial::CrateTutorial& crate,
                      engine::Vec2 direction);
    void BackMovementTutorial();
    const std::vector<MovingHistory>& HistoryList() const;
    // Redo of the records undone since the last new move (UndoHistory::Redo).
    bool CanRedo() const;
    bool Redo();
    std::size_t RedoCount() const;
    // The moves (steps and pushes) made on this level and not taken back.
    int MoveCount() const;
    // Those moves as letters: u d l r, upper case for a push.
    std::string MovesText() const;
    // A level starts: no moves yet, nothing to redo.
    void ResetMoves();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

private:
    static engine::Ref<GameManager> instance;

    Progress progress;
    LevelRecords records;
    bool finishWasNewBest = false;
    // Made when it is first reached, by the rules, which know its type. A copy of the manager
    // shares it; only one manager lives (the singleton rule destroys the others).
    mutable std::shared_ptr<UndoHistory> history;
    bool onscreenControl = true;
    bool swipeControl = false;
    bool effectsOn = true;
    bool reducedMotion = false;
    int page = 0;
    int pushCount = 0;
    int switchCount = 0;
    int currentLevel = 0;
    std::shared_ptr<const PlayedLevel> levelInPlay;
    bool watchRequested = false;
    bool watching = false;
};
