#include "layouts/BoardLayout.h"

#include "art/ArtNames.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/TileLayer.h"
#include "layouts/SceneBuilding.h"
#include "level/TileIO.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "level/Tiles.h"
#include "rules/Crate.h"
#include "rules/Hole.h"
#include "rules/Player.h"
#include "rules/Wall.h"

namespace BoardLayout
{

using SceneBuilding::Picture;
using TileTool::Data::Tiles;

namespace
{
constexpr char CRATE_CODES[Art::COLOUR_COUNT] = {Tiles::BLUE_CRATE, Tiles::BROWN_CRATE, Tiles::GREEN_CRATE,
                                                 Tiles::GREY_CRATE, Tiles::RED_CRATE};
constexpr char SWITCH_CODES[Art::COLOUR_COUNT] = {Tiles::BLUE_SWITCH, Tiles::BROWN_SWITCH,
                                                  Tiles::GREEN_SWITCH, Tiles::GREY_SWITCH, Tiles::RED_SWITCH};

engine::LayerMask BlockingMask()
{
    return engine::Layers::Mask({"Default", BLOCKING_LAYER});
}

engine::TileRef MakeTile(const char* name)
{
    return std::make_shared<engine::Tile>(name, Picture(name));
}

engine::TileLayer& AddGrid(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           int sortingOrder)
{
    auto& grid = scene.Create(name, &parent).Add<engine::TileLayer>();
    grid.SetSortingOrder(sortingOrder);
    return grid;
}

void FillTileSet(TileTool::Builder::TileToolBuilder& builder)
{
    const std::pair<char, const char*> tiles[] = {{Tiles::WALL, Art::WALL},
                                                  {Tiles::ICE, Art::ICE},
                                                  {Tiles::ARROW_UP, Art::ARROW_UP},
                                                  {Tiles::ARROW_DOWN, Art::ARROW_DOWN},
                                                  {Tiles::ARROW_LEFT, Art::ARROW_LEFT},
                                                  {Tiles::ARROW_RIGHT, Art::ARROW_RIGHT}};
    for (auto [code, name] : tiles)
        builder.charTilesDictionary.Set(code, MakeTile(name));
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
        builder.charTilesDictionary.Set(SWITCH_CODES[colour], MakeTile(Art::SWITCHES[colour]));
    for (const auto& [code, tile] : builder.charTilesDictionary)
        builder.tileCharsDictionary.Set(tile, code);
    builder.ices.push_back(builder.charTilesDictionary.At(Tiles::ICE));
}

engine::GameObject& AddPiece(engine::Scene& scene, const char* name, engine::GameObject* parent,
                             const char* tag, const char* layer, const char* picture, int sortingOrder)
{
    engine::GameObject& piece = scene.Create(name, parent);
    piece.SetTag(tag);
    piece.SetLayerByName(layer);
    piece.Add<engine::BoxCollider>();
    auto& display = piece.Add<engine::SpriteDisplay>(Picture(picture));
    display.SetSortingOrder(sortingOrder);
    return piece;
}

Crate& AddCrateTemplate(engine::Scene& scene, engine::GameObject& templates, int colour)
{
    engine::GameObject& piece =
        AddPiece(scene, Art::CRATES[colour], &templates, "Crate", BLOCKING_LAYER, Art::CRATES[colour], 20);
    piece.Add<engine::Body>();
    auto& crate = piece.Add<Crate>();
    crate.id = colour + 1;
    crate.moveTime = 0.3f;
    crate.moveTimeOverArrows = 0.2f;
    crate.blockingLayer = BlockingMask();
    crate.spriteObject = *piece.Get<engine::SpriteDisplay>();
    crate.successfulSprite = Picture(Art::LOCKED_CRATES[colour]);
    crate.holeSprite = Picture(Art::FILLED_HOLES[colour]);
    piece.SetActive(false);
    return crate;
}

Hole& AddHoleTemplate(engine::Scene& scene, engine::GameObject& templates)
{
    engine::GameObject& piece = AddPiece(scene, "hole", &templates, "Hole", "Default", Art::HOLE, 5);
    auto& hole = piece.Add<Hole>();
    piece.SetActive(false);
    return hole;
}

Player& AddPlayer(engine::Scene& scene)
{
    engine::GameObject& piece =
        AddPiece(scene, "Player", nullptr, "Player", BLOCKING_LAYER, Art::PLAYER_DOWN_IDLE, 30);
    piece.Add<engine::Body>();
    piece.Add<engine::Animator>();
    auto& player = piece.Add<Player>();
    player.moveTime = 0.3f;
    player.blockingLayer = BlockingMask();
    return player;
}
} // namespace

Board Build(engine::Scene& scene)
{
    Board board;
    board.camera = &scene.Create("Main Camera");
    auto& camera = board.camera->Add<engine::Camera>();

    engine::GameObject& gridRoot = scene.Create("Grid");
    engine::TileLayer& walls = AddGrid(scene, gridRoot, "Walls", 10);
    walls.Object().SetLayerByName(BLOCKING_LAYER);
    walls.Object().Add<engine::GridCollider>();
    walls.Object().Add<Wall>();
    engine::TileLayer& ice = AddGrid(scene, gridRoot, "Ice", 1);
    engine::TileLayer& arrows = AddGrid(scene, gridRoot, "Arrows", 2);
    engine::TileLayer& switches = AddGrid(scene, gridRoot, "Switches", 3);

    engine::GameObject& templates = scene.Create("Templates");
    engine::GameObject& crateHolder = scene.Create("Crates");
    engine::GameObject& holeHolder = scene.Create("Holes");
    board.player = &AddPlayer(scene);

    engine::GameObject& builderObject = scene.Create("TileTool");
    auto& builder = builderObject.Add<TileTool::Builder::TileToolBuilder>();
    builder.cam = camera;
    builder.player = *board.player;
    builder.holeTemplate = AddHoleTemplate(scene, templates);
    builder.crateHolder = &crateHolder;
    builder.holeHolder = &holeHolder;
    builder.tilemaps = {walls, ice, arrows, switches};
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
        builder.cratesDictionary.Set(CRATE_CODES[colour], AddCrateTemplate(scene, templates, colour));
    FillTileSet(builder);
    builderObject.Add<TileTool::IO::TileIO>().builder = builder;
    builderObject.Add<TileTool::Loader::TileToolLoader>().builder = builder;
    board.builder = &builder;
    return board;
}

} // namespace BoardLayout
