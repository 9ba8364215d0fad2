#pragma once

#include <array>

namespace TileTool::Data
{

// The shipped levels: level_1 .. level_LEVEL_COUNT below "Level/", shown as pages of PAGE_SIZE on
// the level-selection screen. A page opens once the player's total of stars reaches its entry
// of PAGE_STARS_REQUIRED (the first page is always open). The first chapter's 48 levels are
// levels 1 to 48 for good: stored progress and solutions name levels by number.
inline constexpr int LEVEL_COUNT = 96;
inline constexpr int PAGE_SIZE = 16;
inline constexpr int PAGE_COUNT = LEVEL_COUNT / PAGE_SIZE;
static_assert(PAGE_COUNT * PAGE_SIZE == LEVEL_COUNT, "the levels fill whole pages");

// Every page asks for two stars a level of the pages before it, as the first chapter's pages
// did (0, 32, 64), so a new page asks what it asked there.
inline constexpr std::array<int, PAGE_COUNT> PAGE_STARS_REQUIRED = []
{
    std::array<int, PAGE_COUNT> required{};
    for (int page = 0; page < PAGE_COUNT; ++page)
        required[page] = 2 * PAGE_SIZE * page;
    return required;
}();
static_assert(PAGE_STARS_REQUIRED[1] == 32 && PAGE_STARS_REQUIRED[2] == 64, "the first chapter's gates stay");

} // namespace TileTool::Data
