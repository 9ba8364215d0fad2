#pragma once

#include <array>

namespace TileTool::Data
{

// The shipped levels: level_1 .. level_LEVEL_COUNT below "Level/", shown as pages of PAGE_SIZE on
// the level-selection screen. A page opens once the player's total of stars reaches its entry
// of PAGE_STARS_REQUIRED (the first page is always open).
inline constexpr int LEVEL_COUNT = 48;
inline constexpr int PAGE_SIZE = 16;
inline constexpr int PAGE_COUNT = LEVEL_COUNT / PAGE_SIZE;
inline constexpr std::array<int, PAGE_COUNT> PAGE_STARS_REQUIRED = {0, 32, 64};

} // namespace TileTool::Data
