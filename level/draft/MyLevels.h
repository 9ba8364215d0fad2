#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TileTool::Draft
{

// The levels the player made: one file a level, in the single-file form, in the folder FOLDER of
// the data folder, each written through a DurableFile (a crash mid-save keeps the old level, the
// last good one stays as a backup). Files are named "level-N.txt"; a name of any other shape is
// refused, so no name from outside reaches beyond the folder. A file the player broke by hand is
// listed with what is wrong with it and never deleted. Without a data folder the levels live for
// the run only.
class MyLevels
{
public:
    static constexpr const char* FOLDER = "my-levels";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

    struct Entry
    {
        std::string name = {};
        // The level's own title, empty when it has none or cannot be read.
        std::string title = {};
        // The level text; empty when it cannot be read, `problem` then saying why.
        std::string text = {};
        std::string problem = {};
    };

    // The folder of the data folder `dataFolder`; in memory when it is empty.
    explicit MyLevels(const std::filesystem::path& dataFolder);

    // Every level, ordered by number.
    std::vector<Entry> List() const;
    // The level named `name`, or nothing with `problem` saying why.
    std::optional<std::string> Read(const std::string& name, std::string& problem) const;
    // Writes `text` as the level `name`, or as a new level when `name` is empty: the name written,
    // or nothing with `problem` saying why (the old level then stays).
    std::optional<std::string> Save(const std::string& text, const std::string& name, std::string& problem);
    // A new level with the text of `name`.
    std::optional<std::string> Duplicate(const std::string& name, std::string& problem);
    bool Delete(const std::string& name, std::string& problem);

    // "level-N.txt" for a whole number N from 1: the number, else nothing.
    static std::optional<int> NumberOf(const std::string& name);

private:
    bool InMemory() const { return folder.empty(); }
    std::vector<std::string> Names() const;
    std::string FreeName() const;

    std::filesystem::path folder;
    std::map<std::string, std::string> kept;
};

} // namespace TileTool::Draft
