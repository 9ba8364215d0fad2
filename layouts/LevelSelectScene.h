#pragma once

namespace engine
{
class Scene;
}

// The level-selection screen (build index 2): the title, the star total, three pages of sixteen
// level buttons in a 4 x 4 grid, the page, home and music buttons, and the dialog that tells the
// player that a page needs more stars.
namespace LevelSelectScene
{
inline constexpr const char* NAME = "Level Select";

inline constexpr int COLUMNS = 4;
inline constexpr float BUTTON_SIZE = 208;
inline constexpr float GRID_LEFT = 64;
inline constexpr float GRID_TOP = 430;
inline constexpr float COLUMN_PITCH = 248;
inline constexpr float ROW_PITCH = 284;

void Build(engine::Scene& scene);
} // namespace LevelSelectScene
