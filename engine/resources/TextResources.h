#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

// Text resources looked up by path without extension ("Level/level_7"), below a root folder
// (the shipped assets unless a setting points elsewhere). On disk a resource is its path + ".txt",
// or, when there is no such file, its path + ".json" (JSON texts keep their usual extension).
// Single overrides let a tool or test replace one resource path by a file of its own. Only a
// regular file of at most MAX_FILE_BYTES is read (see FileText).
class TextResources
{
public:
    // Far above any level or language table the game has.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16 << 20;

    // One resource looked up: its text, or nothing with the reason in words that follow the
    // file's name ("was not found", "is a folder, not a file"); and the file read, or the file
    // that would have been (its ".txt" form when neither form is there).
    struct Reading
    {
        std::optional<std::string> text;
        std::filesystem::path file;
        std::string problem;
    };

    explicit TextResources(std::filesystem::path root = DefaultRoot());

    Reading Read(std::string_view path) const;
    // The resource text, or nothing when no such resource can be read.
    std::optional<std::string> Load(std::string_view path) const { return Read(path).text; }
    // The file on disk that `path` reads (its ".txt" form), for messages that name it.
    std::filesystem::path FileOf(std::string_view path) const;
    // From now on `path` reads the given file instead of the shipped one.
    void Override(std::string path, std::filesystem::path file);
    // The folder for paths below `prefix` ("Level/") is replaced by `folder`. Each prefix keeps
    // its own folder; a second call for the same prefix replaces the first.
    void OverrideFolder(std::string prefix, std::filesystem::path folder);

    const std::filesystem::path& Root() const { return root; }
    void SetRoot(std::filesystem::path newRoot) { root = std::move(newRoot); }

    // The game's data folder (it holds "Level/"): $CRATESWITCH_ASSETS if set; the source tree's
    // assets for a binary run from its build folder (named in a file the build leaves beside it);
    // the installed data folder reached from the binary's folder (share/games/crateswitch beside
    // games/); the data folder of the install prefix. Nothing when none of them holds the levels.
    static std::optional<std::filesystem::path> FindRoot();
    // Every folder FindRoot tries, in order, for an error message that names them.
    static std::vector<std::filesystem::path> RootCandidates();
    // FindRoot's answer, or the first candidate when there is none (reads then find nothing).
    static std::filesystem::path DefaultRoot();
    static Reading ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path root;
    static Reading ReadResource(const std::filesystem::path& stem);

    std::vector<std::pair<std::string, std::filesystem::path>> folderOverrides;
    std::string singlePath;
    std::filesystem::path singleFile;
};

} // namespace engine
