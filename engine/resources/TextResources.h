#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Text resources looked up by path without extension ("Level/level_7"), below a root folder
// (the shipped assets unless a setting points elsewhere). On disk a resource is its path + ".txt".
// Single overrides let a tool or test replace one resource path by a file of its own.
class TextResources
{
public:
    explicit TextResources(std::filesystem::path root = DefaultRoot());

    // The resource text, or nothing when no such resource can be read.
    std::optional<std::string> Load(std::string_view path) const;
    // From now on `path` reads the given file instead of the shipped one.
    void Override(std::string path, std::filesystem::path file);
    // The folder for paths below `prefix` ("Level/") is replaced by `folder`.
    void OverrideFolder(std::string prefix, std::filesystem::path folder);

    const std::filesystem::path& Root() const { return root; }
    void SetRoot(std::filesystem::path newRoot) { root = std::move(newRoot); }

    // The assets folder: $CRATESWITCH_ASSETS if set, else next to the executable, else the source tree.
    static std::filesystem::path DefaultRoot();
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path root;
    std::string folderPrefix;
    std::filesystem::path folderOverride;
    std::string singlePath;
    std::filesystem::path singleFile;
};

} // namespace engine
