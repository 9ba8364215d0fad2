#pragma once

#include "app/session/LevelReplay.h"
#include "tests/support/LevelFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Writes small levels of a test into a folder of its own and replays them through the real level
// screen, headless, on the fixed clock.
class ReplayFixture
{
public:
    ReplayFixture()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("crateswitch-replay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
    }
    ~ReplayFixture()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A level of the given rows (top row first), its bottom row at y 0 and its first column at x 0
    // unless told otherwise, thresholds 2 / 4 / 6.
    static std::string Level(const std::vector<std::string>& rows, int startX = 0, int startY = -1,
                             const std::string& lineEnd = "\n", std::array<int, 3> thresholds = {2, 4, 6})
    {
        if (startY < 0 && startX == 0)
            startY = static_cast<int>(rows.size()) - 1;
        return LevelFile::Text({.star3 = thresholds[0],
                                .star2 = thresholds[1],
                                .star1 = thresholds[2],
                                .cameraSize = 6,
                                .cameraHorizontal = 3,
                                .cameraVertical = 1,
                                .startPositionX = startX,
                                .startPositionY = startY},
                               rows, lineEnd);
    }

    // The same level under classic rules.
    static std::string ClassicLevel(const std::vector<std::string>& rows)
    {
        return LevelFile::Text({.star3 = 2,
                                .star2 = 4,
                                .star1 = 6,
                                .cameraSize = 6,
                                .cameraHorizontal = 3,
                                .cameraVertical = 1,
                                .startPositionX = 0,
                                .startPositionY = static_cast<int>(rows.size()) - 1,
                                .rules = "classic"},
                               rows);
    }

    // The info file of a two-file level: its thresholds, camera and the grid cell of its first
    // (top) row's first cell.
    static std::string Info(int startX, int startY, std::array<int, 3> thresholds = {2, 4, 6})
    {
        return "{\"star3\": " + std::to_string(thresholds[0]) +
               ", \"star2\": " + std::to_string(thresholds[1]) +
               ", \"star1\": " + std::to_string(thresholds[2]) +
               ", \"cameraSize\": 6, \"cameraHorizontal\": 3, \"startPositionX\": " + std::to_string(startX) +
               ", \"startPositionY\": " + std::to_string(startY) + "}\n";
    }

    // A two-file level below this folder: Level/level_N.txt holds the rows, LevelInfo/level_N.json
    // the info; either is left out when empty.
    void WriteTwoFile(int level, const std::string& info, const std::vector<std::string>& rows) const
    {
        const std::string name = "level_" + std::to_string(level);
        std::filesystem::create_directories(folder / "Level");
        std::filesystem::create_directories(folder / "LevelInfo");
        std::filesystem::remove(folder / "Level" / (name + ".txt"));
        std::filesystem::remove(folder / "LevelInfo" / (name + ".json"));
        if (!info.empty())
            std::ofstream(folder / "LevelInfo" / (name + ".json"), std::ios::binary) << info;
        if (!rows.empty())
        {
            std::ofstream map(folder / "Level" / (name + ".txt"), std::ios::binary);
            for (const auto& row : rows)
                map << row << "\n";
        }
    }

    void Write(int level, const std::string& text) const { LevelFile::Write(folder, level, text); }

    nlohmann::ordered_json Replay(const std::string& text, const std::string& moves, bool pad = false,
                                  std::optional<std::filesystem::path> dataDir = std::nullopt) const
    {
        Write(1, text);
        LevelReplay::Options options;
        options.level = 1;
        options.moves = moves;
        options.levelsDir = folder;
        options.padScheme = pad;
        options.dataDir = dataDir;
        return LevelReplay::Run(options);
    }

    const std::filesystem::path& Folder() const { return folder; }

private:
    static inline int counter = 0;
    std::filesystem::path folder;
};
