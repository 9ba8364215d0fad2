#pragma once

namespace engine
{
class SceneManager;
}

// Registers the game's screens by build index: 0 main menu, 1 tutorial, 2 level selection, 3 level,
// 4 the level editor.
// The level screen reads single-file levels, or, with `twoFileLevels`, levels in the two-file form
// (the current level then becomes the level its loader is set to).
namespace GameScenes
{
void Register(engine::SceneManager& scenes, bool twoFileLevels = false);
}
