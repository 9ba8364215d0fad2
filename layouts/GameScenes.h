#pragma once

namespace engine
{
class SceneManager;
}

// Registers the game's screens by build index: 0 main menu, 2 level selection, 3 level.
namespace GameScenes
{
void Register(engine::SceneManager& scenes);
}
