#pragma once

namespace engine
{
class Scene;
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
void Build(engine::Scene& scene);
} // namespace LevelScene
