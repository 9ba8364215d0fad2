#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tiles/Cell.h"
#include "engine/tiles/Tile.h"
#include "engine/time/Routine.h"
#include "game/StarScore.h"
#include "level/BuiltBoard.h"
#include "level/OrderedDictionary.h"
#include "rules/Crate.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class TileLayer;
} // namespace engine

class Player;
class Hole;

// Builds a board from the two-file form of a level: the info file "LevelInfo/level_<n>" (one JSON
// object with the star thresholds, the camera and the board origin) and the map file
// "Level/level_<n>" (rows of cells of tile codes, nothing else). Walls, switches and ice go on
// their grids, crates and holes are copied from templates, the player goes to its start cell, and
// every ice cell gets the picture its neighbours call for (art/IceShapes.h). Arrows have no
// meaning in this form: their codes are plain floor and no piece is given an arrow grid.
//
// When the screen starts, it waits one frame at a time for the game manager and for the level
// screen to listen to PlayEvents, makes its own `level` the current level (a negative one counts
// as 0, which builds nothing and is no failure), reads both files and announces the level with the
// info file's star limits. The info file's numbers are held to the single-file header's limits and
// the map to those of TileTool::Data::LevelContents, before anything is placed. A file that cannot
// be read or breaks a limit is logged (what and where, then "Could not load level info" or
// "Could not load level map") and announced as a broken level, which the screen tells the player.
class LevelLoader : public engine::Cloneable<LevelLoader>, public BuiltBoard
{
public:
    // The info file's record, read within the single-file header's limits (LevelText::ReadInfo);
    // a key the file lacks leaves its field 0, except the camera size, which must be there.
    struct LevelData
    {
        int star3 = 0;
        int star2 = 0;
        int star1 = 0;
        float cameraSize = 0;
        float cameraHorizontal = 0;
        int startPositionX = 0;
        int startPositionY = 0;
    };

    using CrateList = std::vector<engine::Ref<Crate>>;

    LevelLoader() = default;
    LevelLoader(const LevelLoader&) = default;

    // Set by the layout. `level` is the level to build; the loader writes it back when it was
    // negative. The tile arrays follow the code orders: switches l b g y r, crates L B G Y R, and
    // the sixteen ice pictures in the order of IceShapes.
    int level = 0;
    engine::Ref<engine::Camera> cam;
    engine::Ref<Player> player;
    engine::Ref<engine::TileLayer> wallTilemap;
    engine::TileRef wallTile;
    engine::Ref<engine::TileLayer> iceTilemap;
    std::vector<engine::TileRef> iceTiles;
    engine::Ref<engine::TileLayer> switchesTilemap;
    std::vector<engine::TileRef> switchTiles;
    std::vector<engine::Ref<Crate>> crates;
    engine::Ref<Hole> hole;
    // Parents of the crates and holes made; either may be unset (the copies then stand at the top).
    engine::ObjectRef crateHolder;
    engine::ObjectRef holeHolder;
    // Every character of it separates two cells.
    std::string separator = ";";

    // What the last start made, for the screen and the tools around it.
    bool LevelInfoReady() const { return levelInfoReady; }
    bool LevelReady() const { return levelReady; }
    const LevelData& Data() const { return data; }
    const TileTool::Generics::OrderedDictionary<char, CrateList>& CreatedCrates() const
    {
        return createdCratesDic;
    }
    const std::shared_ptr<Crate::Holes>& Holes() const { return holes; }
    const std::shared_ptr<Crate::Positions>& Goals(char switchCode) const;
    // The crate code of a crate made from one of the templates (by its id); " " for any other.
    char CrateCode(const Crate& crate) const;
    // The level built last as the single-file form writes it: the info's values as its header (the
    // camera's and the thresholds held within that form's limits, which the solver never reads)
    // and the rows, their cells joined by ';' and holding only the codes this form places.
    const std::string& LevelText() const override { return levelText; }
    Player* BoardPlayer() const override;
    const Crates& PlacedCrates() const override { return createdCratesDic; }

protected:
    void OnStart() override;

private:
    static constexpr const char* LEVEL_NAME_PREFIX = "level_";
    static constexpr const char* LEVEL_PATH_PREFIX = "Level/";
    static constexpr const char* LEVEL_INFO_PATH_PREFIX = "LevelInfo/";
    static constexpr const char* LEVEL_INFO_PREFIX = "info_";
    static constexpr const char* LEVEL_EXTENSION = ".txt";
    static constexpr const char* LEVEL_INFO_EXTENSION = ".json";

    engine::Routine Start();
    void InitDictionaries();
    void LoadLevelInfo();
    void LoadLevel();
    using MapRows = std::vector<std::vector<std::string>>;
    // The map's rows split into their cells, every row checked against the limits of
    // TileTool::Data::LevelContents; throws LevelFormatError naming the line (and cell) at fault.
    MapRows ReadMap(const std::string& levelContent) const;
    // Places the map's rows; throws as ReadMap does, before anything is placed.
    void BuildLevel(const std::string& levelContent);
    void Apply(char code, int x, int y);
    void PlaceCrate(char code, int x, int y);
    void PlaceHole(int x, int y);
    void ArrangeIceTiles(engine::Cell cell);
    // Calls visit(start, length) for every non-empty cell of a map row.
    template <class Visit> void VisitCells(const std::string& row, Visit visit) const
    {
        std::size_t start = 0;
        for (std::size_t at = 0; at <= row.size(); ++at)
            if (at == row.size() || separator.find(row[at]) != std::string::npos)
            {
                if (at > start)
                    visit(start, at - start);
                start = at + 1;
            }
    }
    long CountCells(const std::string& row) const;
    std::vector<std::string> SplitCells(const std::string& row) const;
    // "Level info \"LevelInfo/level_3\" (FILE)", for messages.
    static std::string Named(const char* what, const std::string& path, const std::filesystem::path& file);
    // Whether the code means something in this form (walls, switches, crates, holes, ice, the player).
    bool Places(char code) const;
    std::string SingleFileText(const MapRows& rows) const;

    TileTool::Generics::OrderedDictionary<char, engine::TileRef> switchesDic;
    TileTool::Generics::OrderedDictionary<char, std::shared_ptr<Crate::Positions>> goalsDic;
    TileTool::Generics::OrderedDictionary<char, engine::Ref<Crate>> cratesDic;
    TileTool::Generics::OrderedDictionary<char, CrateList> createdCratesDic;
    std::shared_ptr<Crate::Holes> holes = std::make_shared<Crate::Holes>();
    std::vector<engine::Cell> icesPosition;
    LevelData data;
    std::string levelText;
    // The info file's limits, announced once the level is built.
    StarScore score;
    bool levelReady = false;
    bool levelInfoReady = false;
    float offset = 0.5f;
};
