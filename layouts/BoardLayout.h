#pragma once

namespace engine
{
class Scene;
class GameObject;
} // namespace engine

namespace TileTool::Builder
{
class TileToolBuilder;
}
class Player;

// The board of the level screen: camera, the four tile grids (the wall grid blocking, with its
// grid collider and Wall marker), the tile set, the player, one crate template per colour, the
// hole template, the two holders, and the builder with its loader.
namespace BoardLayout
{

inline constexpr const char* BLOCKING_LAYER = "Blocking";

struct Board
{
    TileTool::Builder::TileToolBuilder* builder = nullptr;
    Player* player = nullptr;
    engine::GameObject* camera = nullptr;
};

Board Build(engine::Scene& scene);

} // namespace BoardLayout
