#pragma once

#include "engine/store/DurableFile.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The player's results on every level that is not a shipped one (a collection's, later the
// player's own or a shared one), by the level's content key, so that a level keeps them whatever
// file or place it comes from: its best stars, its fewest moves and fewest pushes, the best solution
// (fewest pushes, then fewest moves) as move letters, and the fewest pushes the solver proved for
// it. Kept in a file of its own in the data folder (FILE_NAME), written through a DurableFile at
// every change; entries that cannot be read are dropped one by one with a log line, never the
// file. Reads and writes come from the main thread only.
class LevelRecords
{
public:
    static constexpr const char* FILE_NAME = "level-records.json";
    static constexpr int FORMAT = 1;
    // Far above what any player keeps: a few hundred bytes a level.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 20;

    struct Record
    {
        int stars = 0;
        // Of the finishes so far, each apart: the fewest moves, and the fewest pushes.
        int bestMoves = 0;
        int bestPushes = 0;
        // The best finish's moves: u d l r, upper case for a push.
        std::string solution;
        // The fewest pushes the solver proved, 0 until it has.
        int fewestPushes = 0;
        bool Solved() const { return !solution.empty(); }
    };

    // Reads the records of `folder` (an empty path keeps them in memory only).
    void Open(const std::filesystem::path& folder);

    // The level's record; nothing when it has none.
    const Record* Find(const std::string& key) const;
    bool Solved(const std::string& key) const;
    // A finish of the level: its best stars, moves, pushes and solution, on disk before returning.
    // True when it beat (or set) the level's fewest pushes.
    bool RecordFinish(const std::string& key, int stars, int moves, int pushes, const std::string& solution);
    // The solver's proof of the level's fewest pushes.
    void RecordFewestPushes(const std::string& key, int pushes);

    // The file written through to; empty in memory.
    const std::filesystem::path& File() const { return file.File(); }

private:
    bool Read(const std::string& text, std::string& problem);
    void Write();

    engine::DurableFile file;
    std::map<std::string, Record> records;
};
