#pragma once

namespace engine
{
class Scene;
}

// The level screen (build index 3): the board, the controller with its score widgets, panels and
// buttons.
namespace LevelScene
{
inline constexpr const char* NAME = "Level";
void Build(engine::Scene& scene);
} // namespace LevelScene
