/*
 * Keeps the highest unlocked level and the star total in fields and writes them through to the
 * settings store, while each level's own bests are read from the store when needed. Load fills the
 * fields, and HoldToItsMeaning then checks them, so it has to run second. A finish compares the
 * new result with the stored bests, raises the total by the gain alone and may unlock the next
 * level.
 */
#include "game/Progress.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"
#include "game/StoredSetting.h"

#include <algorithm>
#include <limits>
#include <string>

namespace
{
engine::SettingsStore& Store()
{
    return engine::Runtime::Current().Store();
}

// The highest value "MaxLevel" may hold: one past the last level, which the game itself stores
// after the last level is won.
int HighestLevelAllowed(int levelCount)
{
    // With 20 levels the limit is 21. A count of 0 or less sets no upper limit.
    return levelCount > 0 ? levelCount + 1 : std::numeric_limits<int>::max();
}
} // namespace

void Progress::Load()
{
    StoredSetting::LoadInt(SettingsKeys::MAX_LEVEL, maxLevel, 1);
    StoredSetting::LoadInt(SettingsKeys::STAR_COLLECTED, starCollectedCount, 0);
}

void Progress::HoldToItsMeaning(int levelCount)
{
    const int highest = HighestLevelAllowed(levelCount);
    if (maxLevel < 1 || maxLevel > highest)
    {
        const int mended = std::clamp(maxLevel, 1, highest);
        engine::Log::Error("Setting \"" + std::string(SettingsKeys::MAX_LEVEL) + "\" holds " +
                           std::to_string(maxLevel) + ", outside 1 to " + std::to_string(highest) +
                           "; using " + std::to_string(mended));
        maxLevel = mended;
        Store().SetInt(SettingsKeys::MAX_LEVEL, maxLevel);
    }
    // Without levels there is nothing to add up, and going on would reset the total to 0.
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

int Progress::BestStars(int level)
{
    const std::string key = SettingsKeys::LevelStarCount(level);
    if (!Store().HasKey(key))
        return 0;
    // Told apart from a missing key, because the key alone marks the level as finished; it is
    // therefore overwritten with 0, not removed.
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

void Progress::RecordFinish(int level, int stars, int pushes, int moves)
{
    // Declared first so that it lives until the function ends and takes in every write below.
    engine::SettingsStore::Batch batch(Store());
    const std::string key = SettingsKeys::LevelStarCount(level);
    int previous = 0;
    if (Store().HasKey(key))
    {
        previous = BestStars(level);
        if (previous < stars)
            Store().SetInt(key, stars);
    }
    else
        Store().SetInt(key, stars);
    // Only the gain is added: going from 1 star to 3 adds 2, and a later finish with 2 gives -1,
    // which changes nothing.
    AddStarCollected(stars - previous);

    // The old best must be read before the new one is stored, or the finish would be compared with
    // itself. Moves are judged apart: after 10 pushes in 40 moves, a finish of 12 pushes in 30
    // leaves bests of 10 and 30.
    const std::optional<int> best = BestPushes(level);
    finishWasNewBest = !best || pushes < *best;
    if (finishWasNewBest)
        Store().SetInt(SettingsKeys::LevelBestPushes(level), pushes);
    if (const std::optional<int> bestMoves = BestMoves(level); !bestMoves || moves < *bestMoves)
        Store().SetInt(SettingsKeys::LevelBestMoves(level), moves);

    // Only winning the highest unlocked level opens another; replaying level 3 with 8 unlocked
    // leaves 8. The second test keeps the addition from overflowing.
    if (level == maxLevel && maxLevel < std::numeric_limits<int>::max())
    {
        maxLevel = level + 1;
        Store().SetInt(SettingsKeys::MAX_LEVEL, maxLevel);
    }
}

void Progress::AddStarCollected(int amount)
{
    if (amount < 0)
        return;
    // Compares with the room left, since adding first could overflow. One below the largest int,
    // an amount of 2 exceeds the room of 1 and the total stops at the maximum.
    starCollectedCount = amount > std::numeric_limits<int>::max() - starCollectedCount
                             ? std::numeric_limits<int>::max()
                             : starCollectedCount + amount;
    Store().SetInt(SettingsKeys::STAR_COLLECTED, starCollectedCount);
}

std::optional<int> Progress::BestPushes(int level) const
{
    return StoredCount(SettingsKeys::LevelBestPushes(level));
}

std::optional<int> Progress::BestMoves(int level) const
{
    return StoredCount(SettingsKeys::LevelBestMoves(level));
}

// Zero counts as a result. A negative value is not mended here, but the next finish sees no best
// and overwrites it.
std::optional<int> Progress::StoredCount(const std::string& key)
{
    if (!Store().HasKey(key))
        return std::nullopt;
    const int count = Store().GetInt(key, -1);
    // A hand-edited store may hold anything; a count below zero is no result.
    if (count < 0)
        return std::nullopt;
    return count;
}
