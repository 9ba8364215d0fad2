#pragma once

#include <functional>

namespace engine
{
class Scene;
class GameObject;
class TileLayer;
} // namespace engine

namespace TileTool::Builder
{
class TileToolBuilder;
}
class LevelLoader;
class Player;

// The board of the level screen: camera, the four tile grids (the wall grid blocking, with its
// grid collider and Wall marker), the player, one crate template per colour, the hole template,
// the two holders, and what builds the level on them: the single-file builder with its loader
// and tile set, or the two-file loader with its own tiles (the sixteen joined ice pictures among
// them). Ice on the single-file board is drawn as joined sheets too (screens/board/IceSheet.h).
namespace BoardLayout
{

inline constexpr const char* BLOCKING_LAYER = "Blocking";

struct Board
{
    // One of the two is set, by the form of level the board reads.
    TileTool::Builder::TileToolBuilder* builder = nullptr;
    LevelLoader* levelLoader = nullptr;
    Player* player = nullptr;
    engine::GameObject* camera = nullptr;
    engine::TileLayer* walls = nullptr;
    engine::TileLayer* ice = nullptr;
    engine::TileLayer* arrows = nullptr;
    engine::TileLayer* switches = nullptr;
    engine::GameObject* crateHolder = nullptr;
    engine::GameObject* holeHolder = nullptr;
    // True once the level has been built on the board (valid while the board's screen lives).
    std::function<bool()> isBuilt;
};

// The board for single-file levels ("Level/level_<n>" with its header).
Board Build(engine::Scene& scene);
// The board for two-file levels, its loader set to build `level`.
Board BuildTwoFile(engine::Scene& scene, int level);

} // namespace BoardLayout
