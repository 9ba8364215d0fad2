#pragma once

namespace engine
{
class Scene;
}

// The main menu (build index 0), which also holds the managers kept for the whole run.
namespace MainMenuScene
{
inline constexpr const char* NAME = "Main Menu";
void Build(engine::Scene& scene);
} // namespace MainMenuScene
