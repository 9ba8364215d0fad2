#pragma once

namespace engine
{
class Scene;
}

// The main menu (build index 0), which also holds the managers kept for the whole run: the
// backdrop with the emblem and the game's name, a strip of board along the bottom where a figure
// walks and pushes a crate, the tutorial, options, music and quit buttons, and the options panel,
// tutorial, rate and alert dialogs. A touch anywhere else starts the game.
namespace MainMenuScene
{
inline constexpr const char* NAME = "Main Menu";

// The board strip: camera framing (one cell is 128 canvas pixels), the figure's walk.
inline constexpr float CAMERA_SIZE = 7.5f;
inline constexpr float STRIP_TOP = 1536;
inline constexpr float FIGURE_DESTINATION = 6.5f;

void Build(engine::Scene& scene);
} // namespace MainMenuScene
