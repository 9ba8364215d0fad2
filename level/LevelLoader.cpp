/*
 * Builds the board of a level stored as two resources, an info text and a map text. A routine
 * waits for the game manager and a listener, then reads the info, whose origin the map needs, and
 * then the map. The map is checked whole, its pieces are placed code by code, and the crates get
 * their goals and holes last. Two ready flags carry the outcome: both set sends LevelBuilt,
 * otherwise LevelBroken follows a frame later.
 */
#include "level/LevelLoader.h"

#include "art/IceShapes.h"
#include "engine/app/Runtime.h"
#include "engine/core/ErrorText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/TextResources.h"
#include "engine/text/Localisation.h"
#include "engine/tiles/TileLayer.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "level/LevelContents.h"
#include "level/LevelText.h"
#include "level/TileToolLoader.h"
#include "level/Tiles.h"
#include "rules/Hole.h"
#include "rules/Player.h"

#include <algorithm>
#include <iterator>

using Art::IceShapes;
using TileTool::Data::Tiles;

namespace
{
// The index joins each code to its picture in switchTiles, as CRATE_CODES does with the templates
// in crates, so the order here must match the order of those lists.
constexpr char SWITCH_CODES[] = {Tiles::BLUE_SWITCH, Tiles::BROWN_SWITCH, Tiles::GREEN_SWITCH,
                                 Tiles::GREY_SWITCH, Tiles::RED_SWITCH};
constexpr char CRATE_CODES[] = {Tiles::BLUE_CRATE, Tiles::BROWN_CRATE, Tiles::GREEN_CRATE, Tiles::GREY_CRATE,
                                Tiles::RED_CRATE};

template <class T> T At(const std::vector<T>& items, std::size_t index)
{
    // A list that is too short yields an empty value, so a missing picture or template shows up as
    // null and not as a read past the end.
    return index < items.size() ? items[index] : T{};
}

// A screen short of ice pictures still needs ice the rules can find.
engine::TileRef IceTile(const std::vector<engine::TileRef>& tiles, int index)
{
    static const engine::TileRef plain = std::make_shared<engine::Tile>("ice");
    engine::TileRef tile = At(tiles, static_cast<std::size_t>(index));
    return tile ? tile : plain;
}
} // namespace

void LevelLoader::OnStart()
{
    StartRoutine(Start());
}

const std::shared_ptr<Crate::Positions>& LevelLoader::Goals(char switchCode) const
{
    // The result is a reference, so the null pointer returned for an unknown code must outlive the
    // call.
    static const std::shared_ptr<Crate::Positions> none;
    return goalsDic.ContainsKey(switchCode) ? goalsDic.At(switchCode) : none;
}

char LevelLoader::CrateCode(const Crate& crate) const
{
    for (std::size_t i = 0; i < std::size(CRATE_CODES); ++i)
        if (const Crate* original = At(crates, i).Get(); original && original->id == crate.id)
            return CRATE_CODES[i];
    return Tiles::NONE;
}

engine::Routine LevelLoader::Start()
{
    InitDictionaries();
    // The code after this loop uses the manager without a null test.
    while (!GameManager::Instance())
        co_await engine::NextFrame{};
    // LevelBuilt and LevelBroken are sent once, so somebody must be listening before loading
    // starts.
    while (!PlayEvents::HasListener())
        co_await engine::NextFrame{};
    // Level 0 means no level: both loading steps then report ready without reading anything, and
    // LevelBuilt is still sent.
    if (level < 0)
        level = 0;
    GameManager::Instance()->SetCurrentLevel(level);

    LoadLevelInfo();
    if (!levelInfoReady)
        engine::Log::Error("Could not load level info");
    LoadLevel();
    if (!levelReady)
        engine::Log::Error("Could not load level map");
    if (levelInfoReady && levelReady)
    {
        // The level screen shows the limits it is handed.
        PlayEvents::LevelBuilt(score);
        co_return;
    }
    // As on the single-file screen: a word for the player instead of an empty board, once the
    // screen's panels have taken their start-up looks.
    co_await engine::NextFrame{};
    // A frame has passed since the first wait, so the listener is looked for again.
    if (PlayEvents::HasListener())
        PlayEvents::LevelBroken(
            engine::Runtime::Current().Texts().Lookup(TileTool::Loader::TileToolLoader::LEVEL_BROKEN_TEXT));
}

void LevelLoader::InitDictionaries()
{
    switchesDic.Clear();
    goalsDic.Clear();
    cratesDic.Clear();
    createdCratesDic.Clear();
    levelText.clear();
    for (std::size_t i = 0; i < std::size(SWITCH_CODES); ++i)
    {
        switchesDic.Set(SWITCH_CODES[i], At(switchTiles, i));
        // Each switch colour gets one shared list; Apply fills it and BuildLevel hands the same
        // list to every crate of the matching colour.
        goalsDic.Set(SWITCH_CODES[i], std::make_shared<Crate::Positions>());
    }
    for (std::size_t i = 0; i < std::size(CRATE_CODES); ++i)
    {
        // The entry is made even when the template is missing, so the code is still known as a
        // crate and PlaceCrate can report it.
        cratesDic.Set(CRATE_CODES[i], At(crates, i));
        createdCratesDic.Set(CRATE_CODES[i], {});
    }
    // A new list instead of a cleared one: whoever still holds the old pointer keeps the old list
    // unchanged.
    holes = std::make_shared<Crate::Holes>();
    icesPosition.clear();
}

void LevelLoader::LoadLevelInfo()
{
    const int n = GameManager::Instance()->CurrentLevel();
    if (n == 0)
    {
        levelInfoReady = true;
        return;
    }
    const std::string path = LEVEL_INFO_PATH_PREFIX + (LEVEL_NAME_PREFIX + std::to_string(n));
    const engine::TextResources::Reading info = engine::Runtime::Current().Resources().Read(path);
    if (!info.text)
    {
        // Leaving levelInfoReady false is enough to stop the build: LoadLevel returns early and
        // Start reports the level as broken.
        engine::Log::Error(Named("Level info", path, info.file) + " " + info.problem);
        return;
    }
    // Read into a local first, so a text that throws leaves data, score and camera as they were.
    TileTool::Data::LevelData read;
    try
    {
        // The same limits as the single-file header's, so that no number of the info file can
        // take a piece beyond what the grid and a float can hold.
        read = TileTool::Data::LevelText::ReadInfo(*info.text);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(Named("Level info", path, info.file) + ": " + engine::ErrorText::Of(error));
        return;
    }
    data = {.star3 = read.star3,
            .star2 = read.star2,
            .star1 = read.star1,
            .cameraSize = read.cameraSize,
            .cameraHorizontal = read.cameraHorizontal,
            .startPositionX = read.startPositionX,
            .startPositionY = read.startPositionY};
    score = StarScore{.threeStars = data.star3, .twoStars = data.star2, .oneStar = data.star1};
    // A screen without a camera still gets its level; only the framing is skipped.
    if (engine::Camera* camera = cam.Get())
    {
        camera->SetOrthographicSize(data.cameraSize);
        // The height is fixed at 0, which is why SingleFileText writes a cameraVertical of 0.
        camera->Object().SetPosition({data.cameraHorizontal, 0, -10});
    }
    levelInfoReady = true;
}

void LevelLoader::LoadLevel()
{
    const int n = GameManager::Instance()->CurrentLevel();
    if (n == 0)
    {
        levelReady = true;
        return;
    }
    // The rows are placed from the info file's origin: without it there is no board to build.
    if (!levelInfoReady)
        return;
    const std::string path = LEVEL_PATH_PREFIX + (LEVEL_NAME_PREFIX + std::to_string(n));
    const engine::TextResources::Reading map = engine::Runtime::Current().Resources().Read(path);
    if (!map.text)
    {
        engine::Log::Error(Named("Level map", path, map.file) + " " + map.problem);
        return;
    }
    try
    {
        // BuildLevel sets levelReady as its last step, so an exception anywhere in it leaves the
        // flag false.
        BuildLevel(*map.text);
    }
    catch (const std::exception& error)
    {
        // A broken map, or one too large for this machine's memory.
        engine::Log::Error(Named("Level map", path, map.file) + ": " + engine::ErrorText::Of(error));
    }
}

std::string LevelLoader::Named(const char* what, const std::string& path, const std::filesystem::path& file)
{
    return std::string(what) + " \"" + path + "\" (" + file.string() + ")";
}

// Counts without building any strings. It walks the row with the same VisitCells as SplitCells, so
// the number checked is the number of cells split later.
long LevelLoader::CountCells(const std::string& row) const
{
    long count = 0;
    VisitCells(row, [&](std::size_t, std::size_t) { ++count; });
    return count;
}

std::vector<std::string> LevelLoader::SplitCells(const std::string& row) const
{
    std::vector<std::string> cells;
    VisitCells(row,
               [&](std::size_t start, std::size_t length) { cells.push_back(row.substr(start, length)); });
    return cells;
}

LevelLoader::MapRows LevelLoader::ReadMap(const std::string& levelContent) const
{
    using TileTool::Data::NumberedLine;
    // The origin is the one BuildLevel places from, so the positions checked are those used. The
    // false makes arrow codes plain floor, as Apply has no branch for them.
    TileTool::Data::LevelContents contents(data.startPositionX, data.startPositionY, false);
    MapRows rows;
    TileTool::Data::LevelText::VisitLines(levelContent,
                                          [&](NumberedLine&& line)
                                          {
                                              // The limits are tested before the row is split, so
                                              // an oversized row is refused before its cells take
                                              // memory.
                                              contents.BeginRow(line.number, CountCells(line.text));
                                              rows.push_back(SplitCells(line.text));
                                              contents.AddCells(line.number, rows.back());
                                          });
    return rows;
}

void LevelLoader::BuildLevel(const std::string& levelContent)
{
    // Every row is read and checked before the first piece is placed.
    const MapRows rows = ReadMap(levelContent);
    // Apply adds one for each switch, so the count has to start from zero here.
    GameManager::Instance()->SetSwitchCount(0);
    int y = data.startPositionY;
    for (const std::vector<std::string>& row : rows)
    {
        // Each row starts again at the origin's column, and y falls by one a row: from origin (-2,
        // 3), the third cell of the second row lies at (0, 2).
        int x = data.startPositionX;
        for (const std::string& cell : row)
        {
            // All codes of a cell land on the same square; x moves on by cell, not by code.
            for (char code : cell)
                Apply(code, x, y);
            ++x;
        }
        --y;
    }

    // Done after all rows, since a crate's switches and holes may lie in rows below it. Each crate
    // gets only the goals of the switch colour its code maps to, but the holes of the whole board.
    for (auto& [crateCode, created] : createdCratesDic)
    {
        const std::shared_ptr<Crate::Positions>& goals = Goals(Tiles::SwitchForCrate(crateCode));
        for (auto& ref : created)
            if (Crate* crate = ref.Get())
            {
                crate->AddGoals(goals);
                crate->AddHoles(holes);
            }
    }
    // Every ice cell is down before the first is arranged, so the order does not matter.
    for (engine::Cell cell : icesPosition)
        ArrangeIceTiles(cell);
    levelText = SingleFileText(rows);
    levelReady = true;
}

bool LevelLoader::Places(char code) const
{
    // Must name the same codes as the branches of Apply; otherwise the single-file text would
    // describe another board than the one built.
    return switchesDic.ContainsKey(code) || cratesDic.ContainsKey(code) || code == Tiles::WALL ||
           code == Tiles::HOLE || code == Tiles::ICE || code == Tiles::PLAYER;
}

std::string LevelLoader::SingleFileText(const MapRows& rows) const
{
    using TileTool::Data::LevelText;
    // Values are clamped to LevelText's limits. to_string writes the camera floats with six
    // decimals, so 7.5 becomes "7.500000".
    auto stars = [](int value) { return std::to_string(std::clamp(value, 0, LevelText::MAX_STARS)); };
    auto number = [](float value, double low, double high)
    { return std::to_string(std::clamp(static_cast<double>(value), low, high)); };
    std::string text =
        "{\n\"star3\": " + stars(data.star3) + ",\n\"star2\": " + stars(data.star2) +
        ",\n\"star1\": " + stars(data.star1) + ",\n\"cameraSize\": " +
        number(data.cameraSize, LevelText::MIN_CAMERA_SIZE, LevelText::MAX_CAMERA_SIZE) +
        ",\n\"cameraHorizontal\": " +
        number(data.cameraHorizontal, -LevelText::MAX_CAMERA_OFFSET, LevelText::MAX_CAMERA_OFFSET) +
        ",\n\"cameraVertical\": 0,\n\"startPositionX\": " + std::to_string(data.startPositionX) +
        ",\n\"startPositionY\": " + std::to_string(data.startPositionY) + "\n}\n";
    // A cell with nothing placed is floor, written as a space, so that no row reads as blank.
    for (const std::vector<std::string>& row : rows)
    {
        std::string joined;
        for (const std::string& cell : row)
        {
            std::string codes;
            // Codes that place nothing here are dropped, arrows among them: the single-file form
            // would read those as pieces.
            std::copy_if(cell.begin(), cell.end(), std::back_inserter(codes),
                         [&](char c) { return Places(c); });
            // Every cell adds at least one character, so `joined` is empty only before the first
            // cell and the separator falls only between cells. A wall, a bare cell and a hole give
            // the wall's code, ";", a space, ";" and the hole's code.
            joined += (joined.empty() ? "" : ";") + (codes.empty() ? std::string(" ") : codes);
        }
        text += (joined.empty() ? std::string(" ") : joined) + "\n";
    }
    return text;
}

Player* LevelLoader::BoardPlayer() const
{
    return player.Get();
}

// Places the piece of one code on one square; a code that fits no branch is plain floor and does
// nothing. Tiles go by grid cell, while goals, crates, holes and the player stand at the cell plus
// `offset`.
void LevelLoader::Apply(char code, int x, int y)
{
    const engine::Cell cell{x, y};
    if (switchesDic.ContainsKey(code))
    {
        if (engine::TileLayer* grid = switchesTilemap.Get())
            grid->SetTile(cell, switchesDic.At(code));
        // The goal and the count do not depend on the tile layer: without one, the switch is only
        // unseen.
        goalsDic.At(code)->push_back({x + offset, y + offset});
        GameManager& manager = *GameManager::Instance();
        manager.SetSwitchCount(manager.SwitchCount() + 1);
    }
    else if (cratesDic.ContainsKey(code))
        PlaceCrate(code, x, y);
    else if (code == Tiles::WALL)
    {
        if (engine::TileLayer* grid = wallTilemap.Get())
            grid->SetTile(cell, wallTile);
    }
    else if (code == Tiles::HOLE)
        PlaceHole(x, y);
    else if (code == Tiles::ICE)
    {
        if (engine::TileLayer* grid = iceTilemap.Get())
            grid->SetTile(cell, IceTile(iceTiles, IceShapes::INSIDE));
        icesPosition.push_back(cell);
    }
    else if (code == Tiles::PLAYER)
    {
        // The player is moved, not copied, so the start read last decides where it stands.
        if (Player* piece = player.Get())
            piece->Object().SetPosition({x + offset, y + offset, 0});
    }
}

void LevelLoader::PlaceCrate(char code, int x, int y)
{
    const Crate* original = cratesDic.At(code).Get();
    // A missing template costs only this crate: the error is logged and the rest of the map is
    // still built.
    if (!original)
    {
        engine::Log::Error(std::string("Level map: crate code \"") + code +
                           "\" has no template on this screen");
        return;
    }
    engine::GameObject& copy =
        engine::Runtime::Current().World().Instantiate(original->Object(), crateHolder.Get());
    copy.SetPosition({x + offset, y + offset, 0});
    Crate* crate = copy.Get<Crate>();
    // Position and ice layer are set before the copy is switched on below.
    crate->SetIceTilemap(iceTilemap.Get());
    // BuildLevel finds the crates through this list; one left out would get neither goals nor
    // holes.
    createdCratesDic.At(code).emplace_back(crate);
    copy.SetActive(true);
}

void LevelLoader::PlaceHole(int x, int y)
{
    const Hole* original = hole.Get();
    if (!original)
    {
        engine::Log::Error("Level map: a hole has no template on this screen");
        return;
    }
    engine::GameObject& copy =
        engine::Runtime::Current().World().Instantiate(original->Object(), holeHolder.Get());
    copy.SetPosition({x + offset, y + offset, 0});
    copy.SetActive(true);
    // Crates receive the pointer to this list, not the single holes, so it has to be the same list
    // throughout one build.
    holes->push_back(engine::Ref<Hole>(copy.Get<Hole>()));
}

void LevelLoader::ArrangeIceTiles(engine::Cell cell)
{
    engine::TileLayer* grid = iceTilemap.Get();
    if (!grid)
        return;
    // The shape is worked out from the layer itself, so this may run only after Apply has marked
    // every ice cell.
    grid->SetTile(cell, IceTile(iceTiles, IceShapes::IndexAt(*grid, cell)));
}
