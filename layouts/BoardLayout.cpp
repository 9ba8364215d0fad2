/*
 * Assembles the level board as scene objects and wires them to the code that later fills them from
 * a level. BuildPieces makes what both forms share, then Build attaches the single-file builder
 * and loader, or BuildTwoFile attaches LevelLoader. No level is read here: the loaders get
 * references to the grids, holders, player and inactive templates, and isBuilt lets callers ask
 * when they are done. The scene creates the objects, while Board carries plain pointers to them.
 */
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
#include "level/LevelLoader.h"
#include "level/TileIO.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "level/Tiles.h"
#include "rules/Crate.h"
#include "rules/Hole.h"
#include "rules/Player.h"
#include "rules/Wall.h"
#include "screens/board/IceSheet.h"
#include "screens/feedback/PieceMotion.h"

namespace BoardLayout
{

using SceneBuilding::Picture;
using TileTool::Data::Tiles;

namespace
{
// Both code lists run in the colour order of the Art tables, because one index picks from all of
// them. Index 2, for example, gives GREEN_CRATE, GREEN_SWITCH and the third crate picture. A
// colour moved in one list but not in the others would pair a code with the wrong piece.
constexpr char CRATE_CODES[Art::COLOUR_COUNT] = {Tiles::BLUE_CRATE, Tiles::BROWN_CRATE, Tiles::GREEN_CRATE,
                                                 Tiles::GREY_CRATE, Tiles::RED_CRATE};
constexpr char SWITCH_CODES[Art::COLOUR_COUNT] = {Tiles::BLUE_SWITCH, Tiles::BROWN_SWITCH,
                                                  Tiles::GREEN_SWITCH, Tiles::GREY_SWITCH, Tiles::RED_SWITCH};

// Shared by the player and the crates. It takes in "Default", the layer of the holes, as well as
// the layer of walls, crates and player.
engine::LayerMask BlockingMask()
{
    return engine::Layers::Mask({"Default", BLOCKING_LAYER});
}

// Each call makes a new tile object, even for a name used before, so code that needs the same tile
// twice must keep the reference.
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

// Fills the tables between level characters and tiles in both directions. Crates are not among
// them; Build enters those in cratesDictionary.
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
    // The reverse table is derived from the finished forward one, so both hold the very same tile
    // objects. A tile added to the forward table after this loop would have no character.
    for (const auto& [code, tile] : builder.charTilesDictionary)
        builder.tileCharsDictionary.Set(tile, code);
    // Takes the ice tile already registered instead of making another, so this has to come after
    // the ice entry is set.
    builder.ices.push_back(builder.charTilesDictionary.At(Tiles::ICE));
}

// The base of crates, holes and the player. Sorting orders on this board are ice 1, arrows 2,
// switches 3, holes 5, walls 10, crates 20 and player 30, so a new piece needs a number that fits
// between its neighbours.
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
    piece.Add<PieceMotion>();
    auto& crate = piece.Add<Crate>();
    // Ids start at 1: colour index 0 gets id 1, and index 4 gets id 5.
    crate.id = colour + 1;
    crate.moveTime = 0.3f;
    crate.moveTimeOverArrows = 0.2f;
    crate.blockingLayer = BlockingMask();
    // Relies on AddPiece having added the display; the result is dereferenced without a check.
    crate.spriteObject = *piece.Get<engine::SpriteDisplay>();
    crate.successfulSprite = Picture(Art::LOCKED_CRATES[colour]);
    crate.holeSprite = Picture(Art::FILLED_HOLES[colour]);
    // The template stays in the scene as an inactive object, so it takes no part in the board
    // itself.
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
    piece.Add<PieceMotion>();
    auto& player = piece.Add<Player>();
    player.moveTime = 0.3f;
    player.blockingLayer = BlockingMask();
    return player;
}

// Everything both forms share: camera, grids, templates, holders and the player.
struct Pieces
{
    Board board;
    engine::Camera* camera = nullptr;
    Hole* holeTemplate = nullptr;
    Crate* crateTemplates[Art::COLOUR_COUNT] = {};
};

// The returned pointers refer to objects in the scene, so they are good only as long as those
// objects exist.
Pieces BuildPieces(engine::Scene& scene)
{
    Pieces pieces;
    Board& board = pieces.board;
    board.camera = &scene.Create("Main Camera");
    pieces.camera = &board.camera->Add<engine::Camera>();

    engine::GameObject& gridRoot = scene.Create("Grid");
    board.walls = &AddGrid(scene, gridRoot, "Walls", 10);
    // This puts the walls on a layer that BlockingMask covers by name; the other three grids get
    // no layer or collider here.
    board.walls->Object().SetLayerByName(BLOCKING_LAYER);
    board.walls->Object().Add<engine::GridCollider>();
    board.walls->Object().Add<Wall>();
    board.ice = &AddGrid(scene, gridRoot, "Ice", 1);
    board.arrows = &AddGrid(scene, gridRoot, "Arrows", 2);
    board.switches = &AddGrid(scene, gridRoot, "Switches", 3);

    engine::GameObject& templates = scene.Create("Templates");
    board.crateHolder = &scene.Create("Crates");
    board.holeHolder = &scene.Create("Holes");
    board.player = &AddPlayer(scene);
    pieces.holeTemplate = &AddHoleTemplate(scene, templates);
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
        pieces.crateTemplates[colour] = &AddCrateTemplate(scene, templates, colour);
    return pieces;
}

// Keeps the order of Art::ICE_SHEET, so a tile's place in the list is its place in that table.
std::vector<engine::TileRef> IceSheetTiles()
{
    std::vector<engine::TileRef> tiles;
    for (const char* name : Art::ICE_SHEET)
        tiles.push_back(MakeTile(name));
    return tiles;
}

// The single-file board draws its ice joined over the builder's own ice grid.
void AddIceSheet(engine::Scene& scene, const Board& board)
{
    auto& layer = scene.Create("IceSheet", board.ice->Object().Parent()).Add<engine::TileLayer>();
    // With the ice grid's own order, 1, the sheet stays below arrows and switches.
    layer.SetSortingOrder(board.ice->SortingOrder());
    auto& sheet = layer.Object().Add<IceSheet>();
    sheet.ice = *board.ice;
    sheet.pictures = IceSheetTiles();
    // Copies the function as it is now, so board.isBuilt must be set before this is called;
    // otherwise the sheet would keep an empty one.
    sheet.isBuilt = board.isBuilt;
}
} // namespace

Board Build(engine::Scene& scene)
{
    Pieces pieces = BuildPieces(scene);
    Board& board = pieces.board;

    engine::GameObject& builderObject = scene.Create("TileTool");
    auto& builder = builderObject.Add<TileTool::Builder::TileToolBuilder>();
    builder.cam = *pieces.camera;
    builder.player = *board.player;
    builder.holeTemplate = *pieces.holeTemplate;
    builder.crateHolder = board.crateHolder;
    builder.holeHolder = board.holeHolder;
    builder.tilemaps = {*board.walls, *board.ice, *board.arrows, *board.switches};
    // The level character of a crate leads to the template of the same colour index.
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
        builder.cratesDictionary.Set(CRATE_CODES[colour], *pieces.crateTemplates[colour]);
    FillTileSet(builder);
    builderObject.Add<TileTool::IO::TileIO>().builder = builder;
    auto& loader = builderObject.Add<TileTool::Loader::TileToolLoader>();
    loader.builder = builder;
    board.builder = &builder;
    // Captures a Ref rather than the raw pointer, and answers false when the Ref yields no loader.
    board.isBuilt = [ref = engine::Ref<TileTool::Loader::TileToolLoader>(loader)]
    {
        const auto* levelLoader = ref.Get();
        return levelLoader && levelLoader->Built();
    };
    AddIceSheet(scene, board);
    return board;
}

// Leaves board.builder null. The arrows grid exists here too, but this loader is not given it.
Board BuildTwoFile(engine::Scene& scene, int level)
{
    Pieces pieces = BuildPieces(scene);
    Board& board = pieces.board;

    auto& loader = scene.Create("LevelLoader").Add<LevelLoader>();
    loader.level = level;
    loader.cam = *pieces.camera;
    loader.player = *board.player;
    loader.wallTilemap = *board.walls;
    loader.wallTile = MakeTile(Art::WALL);
    loader.iceTilemap = *board.ice;
    loader.iceTiles = IceSheetTiles();
    loader.switchesTilemap = *board.switches;
    // One loop fills both lists, so a switch tile and a crate template at the same position share
    // a colour.
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
    {
        loader.switchTiles.push_back(MakeTile(Art::SWITCHES[colour]));
        loader.crates.emplace_back(*pieces.crateTemplates[colour]);
    }
    loader.hole = *pieces.holeTemplate;
    loader.crateHolder = board.crateHolder;
    loader.holeHolder = board.holeHolder;
    board.levelLoader = &loader;
    board.isBuilt = [ref = engine::Ref<LevelLoader>(loader)]
    {
        const LevelLoader* levelLoader = ref.Get();
        // Level info and level become ready separately, and the board counts as built only when
        // both are.
        return levelLoader && levelLoader->LevelInfoReady() && levelLoader->LevelReady();
    };
    return board;
}

} // namespace BoardLayout
