#include "engine/resources/TextResources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine
{

TextResources::TextResources(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::string> TextResources::Load(std::string_view path) const
{
    // A resource path is a name, never a way out of its folder.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
        return std::nullopt;
    if (!singlePath.empty() && path == singlePath)
        return ReadFile(singleFile);
    for (const auto& [prefix, folder] : folderOverrides)
        if (path.starts_with(prefix))
            return ReadResource(folder / std::string(path.substr(prefix.size())));
    return ReadResource(root / std::string(path));
}

std::filesystem::path TextResources::FileOf(std::string_view path) const
{
    if (!singlePath.empty() && path == singlePath)
        return singleFile;
    for (const auto& [prefix, folder] : folderOverrides)
        if (path.starts_with(prefix))
            return folder / (std::string(path.substr(prefix.size())) + ".txt");
    return root / (std::string(path) + ".txt");
}

std::optional<std::string> TextResources::ReadResource(const std::filesystem::path& stem)
{
    if (auto text = ReadFile(stem.string() + ".txt"))
        return text;
    return ReadFile(stem.string() + ".json");
}

void TextResources::Override(std::string path, std::filesystem::path file)
{
    singlePath = std::move(path);
    singleFile = std::move(file);
}

void TextResources::OverrideFolder(std::string prefix, std::filesystem::path folder)
{
    if (prefix.empty())
        return;
    for (auto& entry : folderOverrides)
        if (entry.first == prefix)
        {
            entry.second = std::move(folder);
            return;
        }
    folderOverrides.emplace_back(std::move(prefix), std::move(folder));
}

std::optional<std::string> TextResources::ReadFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

namespace
{
// A build folder names the source tree's assets in this file beside its binaries; an installed
// copy has none, so it never looks into a folder it was built in.
constexpr const char* BUILD_ASSETS_NOTE = "crateswitch-assets-folder";

std::optional<std::filesystem::path> AssetsNamedBeside(const std::filesystem::path& folder)
{
    const auto note = TextResources::ReadFile(folder / BUILD_ASSETS_NOTE);
    if (!note)
        return std::nullopt;
    std::string line = note->substr(0, note->find('\n'));
    if (line.empty())
        return std::nullopt;
    return std::filesystem::path(line);
}
} // namespace

std::vector<std::filesystem::path> TextResources::RootCandidates()
{
    std::vector<std::filesystem::path> candidates;
    if (const char* fromEnvironment = std::getenv("CRATESWITCH_ASSETS"); fromEnvironment && *fromEnvironment)
        candidates.emplace_back(fromEnvironment);
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        auto folder = executable.parent_path();
        // A build run from its own build folder plays the levels being edited in the source tree.
        if (auto assets = AssetsNamedBeside(folder))
            candidates.push_back(*assets);
        // An installed tree that was moved as a whole still finds its data from its binary's
        // folder (games/ or bin/ beside share/).
        candidates.push_back(folder.parent_path() / CRATESWITCH_DATA_SUBDIR);
    }
    candidates.emplace_back(CRATESWITCH_DATA_DIR);
    return candidates;
}

std::optional<std::filesystem::path> TextResources::FindRoot()
{
    for (const auto& candidate : RootCandidates())
    {
        std::error_code error;
        if (std::filesystem::is_directory(candidate / "Level", error))
            return candidate;
    }
    return std::nullopt;
}

std::filesystem::path TextResources::DefaultRoot()
{
    auto found = FindRoot();
    return found ? *found : RootCandidates().front();
}

} // namespace engine
