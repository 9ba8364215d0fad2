#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tiles/Tile.h"
#include "level/BuiltBoard.h"
#include "level/CharTileDictionary.h"
#include "level/CratesDictionary.h"
#include "level/LevelData.h"
#include "level/LevelInPlay.h"
#include "level/OrderedDictionary.h"
#include "level/TileCharDictionary.h"
#include "rules/Crate.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class TileLayer;
} // namespace engine

class Player;
class Hole;

namespace TileTool::Builder
{

// A level that could not be built; the message names the cause (and is written to the error log).
class LevelBuildError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Turns a level text into a board: tiles on the wall, ice, arrow and switch grids, crates and
// holes copied from templates under their holders, the player on its start cell and the camera
// framed; then every crate gets the switch positions of its colour and the level's hole list
// (shared lists, not copies). A build that fails logs the cause and stops where it was.
class TileToolBuilder : public engine::Cloneable<TileToolBuilder>, public BuiltBoard
{
public:
    TileToolBuilder() = default;
    TileToolBuilder(const TileToolBuilder&) = default;

    static constexpr int WALL_GRID = 0;
    static constexpr int ICE_GRID = 1;
    static constexpr int ARROW_GRID = 2;
    static constexpr int SWITCH_GRID = 3;

    // Set by the layout.
    engine::Ref<engine::Camera> cam;
    engine::Ref<Player> player;
    engine::Ref<Hole> holeTemplate;
    engine::ObjectRef crateHolder;
    engine::ObjectRef holeHolder;
    std::vector<engine::TileRef> ices;
    Data::LevelData data;
    std::vector<engine::Ref<engine::TileLayer>> tilemaps;
    Generics::CratesDictionary cratesDictionary;
    Generics::CharTileDictionary charTilesDictionary;
    Generics::TileCharDictionary tileCharsDictionary;

    // Made by the builds.
    Generics::OrderedDictionary<char, std::vector<engine::Ref<Crate>>> createdCrates;
    std::string levelText;
    Generics::OrderedDictionary<char, std::shared_ptr<Crate::Positions>> switches;
    std::shared_ptr<Crate::Holes> holes;
    // The number of cells of every row of the level last built, top row first: the level's own
    // cells are those of its rows (from data.startPositionX, row r at data.startPositionY - r).
    std::vector<int> rowWidths;

    void Initialize();
    // Builds level number `level` from the resource "Level/level_<level>"; false when it failed.
    bool LoadLevel(int level);
    // Builds the level whose resource below "Level/" is `file`; false when it failed.
    bool LoadLevel(const std::string& file);
    // Builds the level in play: a shipped one from its resource (as LoadLevel with its number),
    // any other from its text; false when it failed (the log says why, naming the level).
    bool LoadLevel(const Data::LevelInPlay& level);
    // Builds the board from a level text; throws LevelBuildError (the loaders log it).
    void BuildLevel(const std::string& content);
    // The text of the level built last (empty before).
    const std::string& LevelText() const override { return levelText; }
    Player* BoardPlayer() const override;
    const Crates& PlacedCrates() const override { return createdCrates; }
    static int CountTiles(const std::string& line);
    // What the game manager's switch count starts at for the level built last: under our rules the
    // switches placed, under classic rules the crates not standing on a goal (see Crate).
    int GoalsLeft() const;
    // Clears the board (nothing in the game calls it).
    void ResetBuilder();

protected:
    void OnCreate() override;

private:
    engine::TileLayer& Grid(int index) const;
    void Place(char code, int x, int y);
    void PlaceCrate(char code, int x, int y);
    void PlaceTile(char code, int x, int y);
    void LinkCratesToGoalsAndHoles();
};

} // namespace TileTool::Builder
