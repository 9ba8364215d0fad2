/*
 * Turns a level text into pieces on the board. The loaders fetch a text and hand it to BuildLevel,
 * turning a std::exception into a log entry and a false result. BuildLevel parses the text, then
 * sends every code of every cell through Place, which sorts it into a crate, a tile, a hole or the
 * player. Initialize must have run first, since placing looks up the crate and switch lists it
 * enters. Switch positions and holes are gathered in shared lists along the way, and the last step
 * hands them to the crates.
 */
#include "level/TileToolBuilder.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/ErrorText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/TextResources.h"
#include "engine/tiles/TileLayer.h"
#include "level/LevelText.h"
#include "level/Tiles.h"
#include "rules/Hole.h"
#include "rules/Player.h"

namespace TileTool::Builder
{

using Data::Tiles;

namespace
{
constexpr char CRATE_CODES[] = {Tiles::BLUE_CRATE, Tiles::BROWN_CRATE, Tiles::GREEN_CRATE, Tiles::GREY_CRATE,
                                Tiles::RED_CRATE};
// The two arrays only say which codes get a list; which switch belongs to which crate is decided
// by Tiles::SwitchForCrate, not by their order.
constexpr char SWITCH_CODES[] = {Tiles::BLUE_SWITCH, Tiles::BROWN_SWITCH, Tiles::GREEN_SWITCH,
                                 Tiles::GREY_SWITCH, Tiles::RED_SWITCH};

std::string Quoted(char code)
{
    return std::string("\"") + code + "\"";
}

bool HasPlayerStart(const Data::ParsedLevel& level)
{
    for (const auto& row : level.rows)
        for (const std::string& cell : row)
            if (cell.find(Tiles::PLAYER) != std::string::npos)
                return true;
    return false;
}
} // namespace

void TileToolBuilder::OnCreate()
{
    Initialize();
}

// Every colour is entered even with nothing in it, because OrderedDictionary::At needs its key to
// be there and PlaceCrate and PlaceTile refuse a code without an entry. New shared lists are made
// rather than old ones emptied, so crates linked earlier keep theirs.
void TileToolBuilder::Initialize()
{
    createdCrates.Clear();
    switches.Clear();
    for (char code : CRATE_CODES)
        createdCrates.Set(code, {});
    for (char code : SWITCH_CODES)
        switches.Set(code, std::make_shared<Crate::Positions>());
    holes = std::make_shared<Crate::Holes>();
}

bool TileToolBuilder::LoadLevel(int level)
{
    return LoadLevel("level_" + std::to_string(level));
}

bool TileToolBuilder::LoadLevel(const std::string& file)
{
    const std::string path = "Level/" + file;
    const engine::TextResources& resources = engine::Runtime::Current().Resources();
    engine::TextResources::Reading level;
    // Set before the read, so that the log entry can name the file even when Read throws and its
    // result is never assigned.
    level.file = resources.FileOf(path);
    try
    {
        level = resources.Read(path);
        if (!level.text)
            throw LevelBuildError("it " + level.problem);
        BuildLevel(*level.text);
        return true;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error("Level \"" + path + "\" (" + level.file.string() +
                           ") could not be built: " + engine::ErrorText::Of(error));
        return false;
    }
}

bool TileToolBuilder::LoadLevel(const Data::LevelInPlay& level)
{
    if (level.From() == Data::LevelInPlay::Origin::Shipped)
        return LoadLevel(level.ShippedNumber());
    try
    {
        BuildLevel(level.Text());
        return true;
    }
    catch (const std::exception& error)
    {
        const std::string where =
            level.CollectionFile().empty()
                ? std::string()
                : " of " + level.CollectionFile().string() + " (level " + std::to_string(level.Place()) + ")";
        engine::Log::Error("Level \"" + level.Title() + "\"" + where +
                           " could not be built: " + engine::ErrorText::Of(error));
        return false;
    }
}

// A list that is too short and an empty slot end the same way, in an exception, so callers use the
// returned grid without a check.
engine::TileLayer& TileToolBuilder::Grid(int index) const
{
    engine::TileLayer* grid = index < static_cast<int>(tilemaps.size()) ? tilemaps[index].Get() : nullptr;
    if (!grid)
        throw LevelBuildError("the builder has no tile grid number " + std::to_string(index));
    return *grid;
}

int TileToolBuilder::CountTiles(const std::string& line)
{
    return Data::LevelText::CountTiles(line);
}

void TileToolBuilder::BuildLevel(const std::string& content)
{
    // A big board takes a while: the platform hears how far the build has come, and that it is
    // over however it ends.
    engine::Platform* platform =
        engine::Runtime::Exists() ? &engine::Runtime::Current().GetPlatform() : nullptr;
    struct Finish
    {
        engine::Platform* platform;
        ~Finish()
        {
            if (platform)
                platform->ShowProgress(1);
        }
    } finish{platform};
    if (platform)
        platform->ShowProgress(0);
    levelText = content;
    // Grid throws when the arrow grid is missing, so with a player present that stops the build
    // before the text is parsed.
    if (Player* piece = player.Get())
        piece->SetArrowsTilemap(&Grid(ARROW_GRID));

    Data::ParsedLevel parsed;
    try
    {
        parsed = Data::LevelText::Parse(content);
    }
    catch (const Data::LevelFormatError& error)
    {
        // Only the message is carried over, which leaves callers of BuildLevel one exception type
        // for a level that cannot be built.
        throw LevelBuildError(error.what());
    }
    // Replaced before any tile is placed, since PlaceTile counts the switches up in this copy.
    data = parsed.data;
    // The player stands on every board; without one the board could never be played.
    if (!HasPlayerStart(parsed))
        throw LevelBuildError("the level has no player start (\"" + std::string(1, Tiles::PLAYER) + "\")");
    // Taken now because the loop below empties each row once it is placed. The row "#;" counts as
    // 2 cells.
    rowWidths.clear();
    for (const auto& row : parsed.rows)
        rowWidths.push_back(static_cast<int>(row.size()));

    if (engine::Camera* camera = cam.Get())
    {
        camera->SetOrthographicSize(data.cameraSize);
        camera->Object().SetPosition({data.cameraHorizontal, data.cameraVertical, -10});
    }

    if (platform)
        platform->ShowProgress(0.1f);
    const std::size_t rows = parsed.rows.size();
    for (std::size_t row = 0; row < rows; ++row)
    {
        // A cell may hold several codes, each placed on the same grid cell in text order. With a
        // start cell of (-5, 4), column 2 of row 3 lands on (-3, 1).
        for (std::size_t column = 0; column < parsed.rows[row].size(); ++column)
            for (char code : parsed.rows[row][column])
                Place(code, parsed.GridX(static_cast<int>(column)), parsed.GridY(static_cast<int>(row)));
        // A placed row's text goes at once, so the cells read and the pieces made are never all
        // held together.
        std::vector<std::string>().swap(parsed.rows[row]);
        // Reading the text took about a tenth of the build; placing the rows takes the rest.
        if (platform)
            platform->ShowProgress(0.1f + 0.85f * static_cast<float>(row + 1) / static_cast<float>(rows));
    }

    // Runs after the last row, when createdCrates holds every crate of the level; progress then
    // stands at 0.95 until Finish reports 1.
    LinkCratesToGoalsAndHoles();
}

// The layout's dictionaries are asked first, so a code found there never reaches the hole and
// player branches. A code that fits no branch, such as a carriage return left at a row's end,
// places nothing and raises no error.
void TileToolBuilder::Place(char code, int x, int y)
{
    if (cratesDictionary.ContainsKey(code))
        PlaceCrate(code, x, y);
    else if (charTilesDictionary.ContainsKey(code))
        PlaceTile(code, x, y);
    else if (code == Tiles::HOLE)
    {
        Hole* original = holeTemplate.Get();
        if (!original)
            throw LevelBuildError("the builder has no hole template");
        auto& scene = engine::Runtime::Current().World();
        engine::GameObject& copy = scene.Instantiate(original->Object(), holeHolder.Get());
        // Half a cell is added to reach the centre: cell (3, -2) gives (3.5, -1.5).
        copy.SetPosition({x + 0.5f, y + 0.5f, 0});
        copy.SetActive(true);
        holes->push_back(engine::Ref<Hole>(copy.Get<Hole>()));
    }
    else if (code == Tiles::PLAYER)
    {
        if (Player* piece = player.Get())
            piece->Object().SetPosition({x + 0.5f, y + 0.5f, 0});
    }
}

void TileToolBuilder::PlaceCrate(char code, int x, int y)
{
    Crate* original = cratesDictionary.At(code).Get();
    if (!original)
        throw LevelBuildError("crate code " + Quoted(code) + " has no template");
    // The templates come from the layout and may include a code that Initialize did not enter, for
    // which At below would have no pair to return.
    if (!createdCrates.ContainsKey(code))
        throw LevelBuildError("crate code " + Quoted(code) + " is none of the five crate colours");
    auto& scene = engine::Runtime::Current().World();
    engine::GameObject& copy = scene.Instantiate(original->Object(), crateHolder.Get());
    copy.SetPosition({x + 0.5f, y + 0.5f, 0});
    Crate* crate = copy.Get<Crate>();
    crate->SetIceTilemap(&Grid(ICE_GRID));
    crate->SetArrowsTilemap(&Grid(ARROW_GRID));
    createdCrates.At(code).emplace_back(crate);
    copy.SetActive(true);
}

void TileToolBuilder::PlaceTile(char code, int x, int y)
{
    const engine::TileRef& tile = charTilesDictionary.At(code);
    const engine::Cell cell{x, y};
    switch (code)
    {
    case Tiles::WALL:
        Grid(WALL_GRID).SetTile(cell, tile);
        break;
    case Tiles::ARROW_UP:
    case Tiles::ARROW_DOWN:
    case Tiles::ARROW_LEFT:
    case Tiles::ARROW_RIGHT:
        Grid(ARROW_GRID).SetTile(cell, tile);
        break;
    case Tiles::ICE:
        Grid(ICE_GRID).SetTile(cell, tile);
        break;
    default:
        if (!switches.ContainsKey(code))
            throw LevelBuildError("tile code " + Quoted(code) +
                                  " is neither a floor nor one of the five switches");
        Grid(SWITCH_GRID).SetTile(cell, tile);
        // The same half-cell shift as in PlaceCrate, so a crate put on this cell and the switch
        // have equal coordinates.
        switches.At(code)->push_back({x + 0.5f, y + 0.5f});
        data.SetSwitchCount(data.SwitchCount() + 1);
        break;
    }
}

void TileToolBuilder::LinkCratesToGoalsAndHoles()
{
    for (auto& [crateCode, crates] : createdCrates)
    {
        char switchCode = Tiles::SwitchForCrate(crateCode);
        std::shared_ptr<Crate::Positions> goals =
            switches.ContainsKey(switchCode) ? switches.At(switchCode) : nullptr;
        for (auto& ref : crates)
            if (Crate* crate = ref.Get())
            {
                crate->AddGoals(goals);
                crate->AddHoles(holes);
                crate->SetRules(data.rules);
            }
    }
}

// Under own rules every placed switch counts, even one a crate starts on. Classic rules count
// crates instead: with 3 crates, 1 of them already on its goal, the result is 2.
int TileToolBuilder::GoalsLeft() const
{
    if (data.rules != Data::RuleSet::Classic)
        return data.SwitchCount();
    int away = 0;
    for (const auto& [code, crates] : createdCrates)
        for (const auto& ref : crates)
            if (const Crate* crate = ref.Get(); crate && !crate->OnGoal())
                ++away;
    return away;
}

void TileToolBuilder::ResetBuilder()
{
    auto& scene = engine::Runtime::Current().World();
    if (engine::GameObject* holder = crateHolder.Get())
        for (Crate* crate : holder->GetAllInChildren<Crate>())
            scene.Destroy(crate->Object());
    if (engine::GameObject* holder = holeHolder.Get())
        for (Hole* hole : holder->GetAllInChildren<Hole>())
            scene.Destroy(hole->Object());
    for (auto& grid : tilemaps)
        if (engine::TileLayer* layer = grid.Get())
            layer->ClearAllTiles();
    if (Player* piece = player.Get())
        piece->Object().SetPosition({0.5f, 0.5f, 0});
    if (engine::Camera* camera = cam.Get())
    {
        camera->SetOrthographicSize(8);
        camera->Object().SetPosition({0, 0, -10});
    }
    // A new list instead of clearing the old one, because crates linked earlier share the old list
    // and would see it emptied.
    holes = std::make_shared<Crate::Holes>();
}

Player* TileToolBuilder::BoardPlayer() const
{
    return player.Get();
}

} // namespace TileTool::Builder
