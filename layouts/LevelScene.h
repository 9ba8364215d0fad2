#pragma once

namespace engine
{
class Scene;
}
namespace BoardLayout
{
struct Board;
}

// The level screen (build index 3): the board with its floor, the controller with the level
// title, push counter and star limits, the undo, reload, level-selection and music buttons, the
// on-screen pad (shown only while it is the control scheme), swipes and the keyboard for the
// player, and the success, congratulations, alert and rate panels.
namespace LevelScene
{
inline constexpr const char* NAME = "Level";
// Drawn under every other layer of the board.
inline constexpr int FLOOR_SORTING_ORDER = -10;
// The screen for single-file levels.
void Build(engine::Scene& scene);
// The screen for two-file levels, its loader set to build `level`.
void BuildTwoFile(engine::Scene& scene, int level);
// Everything of the screen around a board already laid out: floor, HUD, pad, input and panels.
void AddScreen(engine::Scene& scene, const BoardLayout::Board& board);
} // namespace LevelScene
