#pragma once

#include "level/LevelCatalog.h"

#include <vector>

// The shipped levels a suite that plays whole levels goes through: every one of them, but under the
// sanitizers, where a replay is some thirty times slower, a spread over both chapters (every sixth
// level and the last). The sanitizers look for memory faults and undefined behaviour, which the
// same code shows on any level; the normal build still checks each level's result.
inline std::vector<int> ReplayedLevels()
{
#ifdef __SANITIZE_ADDRESS__
    constexpr int STRIDE = 6;
#else
    constexpr int STRIDE = 1;
#endif
    std::vector<int> levels;
    for (int level = 1; level <= TileTool::Data::LEVEL_COUNT; level += STRIDE)
        levels.push_back(level);
    if (levels.back() != TileTool::Data::LEVEL_COUNT)
        levels.push_back(TileTool::Data::LEVEL_COUNT);
    return levels;
}
