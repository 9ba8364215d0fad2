#pragma once

#include <optional>
#include <string>

// The player's progress as the settings store keeps it: the highest unlocked level ("MaxLevel"),
// the stars collected over all levels ("StarCollected"), and each level's best stars and fewest
// pushes. The game manager keeps the one progress of the run and reaches it by names of its own.
class Progress
{
public:
    // Best stars one level can earn.
    static constexpr int MAX_STARS = 3;

    // Reads the highest unlocked level and the star total, storing the defaults of what is missing.
    void Load();
    // Holds the highest unlocked level to 1 .. one past the last of `levelCount` levels, every
    // level's best stars to 0..MAX_STARS and the star total to their sum, writing back what it mends
    // (a hand-edited or damaged file may hold anything; the game's own writes keep these rules).
    void HoldToItsMeaning(int levelCount);

    // A level won with `stars`, `pushes` and `moves`: its best stars, fewest pushes and fewest moves
    // (each kept apart: the fewest moves may come with more pushes), the total and the unlock of the
    // next level, landing on disk together, so the file and its backup never hold half a finish.
    void RecordFinish(int level, int stars, int pushes, int moves);
    // Whether the last finish beat (or set) the level's best push count.
    bool FinishWasNewBest() const { return finishWasNewBest; }

    int MaxLevel() const { return maxLevel; }
    int StarCollectedCount() const { return starCollectedCount; }
    // A negative amount changes nothing; the total saturates rather than wrapping round.
    void AddStarCollected(int amount);
    // The fewest pushes `level` was won with, when it was won and the stored value is sound.
    std::optional<int> BestPushes(int level) const;
    // The fewest moves `level` was won with, likewise.
    std::optional<int> BestMoves(int level) const;

private:
    // The stored best stars of a finished level, mended into 0..MAX_STARS.
    int BestStars(int level);
    // A count stored under `key`, when it is there and sound.
    static std::optional<int> StoredCount(const std::string& key);

    int maxLevel = 1;
    int starCollectedCount = 0;
    bool finishWasNewBest = false;
};
