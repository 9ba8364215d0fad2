#include "engine/resources/TextResources.h"

#include "engine/resources/FileText.h"

#include <cstdlib>
#include <unistd.h>

namespace engine
{

namespace
{
bool IsThere(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}
} // namespace

TextResources::TextResources(std::filesystem::path root) : root(std::move(root)) {}

TextResources::Reading TextResources::Read(std::string_view path) const
{
    // A resource path is a name, never a way out of its folder.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
        return {std::nullopt, std::string(path), "is no resource name"};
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

TextResources::Reading TextResources::ReadResource(const std::filesystem::path& stem)
{
    // Only a text form that is not there at all gives way to the JSON form: one that is there but
    // cannot be read (a folder, a pipe) is the answer, and says what it is.
    Reading text = ReadFile(stem.string() + ".txt");
    if (IsThere(text.file))
        return text;
    Reading json = ReadFile(stem.string() + ".json");
    return IsThere(json.file) ? json : text;
}

void TextResources::Override(std::string path, std::filesystem::path file)
{
    singlePath = std::move(path);
    singleFile = std::move(file);
}

void TextResources::OverrideFolder(std::string prefix, std::filesystem::path folder)
{
    // Every path starts with an empty prefix, so it would hide the root altogether.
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

TextResources::Reading TextResources::ReadFile(const std::filesystem::path& file)
{
    Reading reading;
    reading.file = file;
    reading.text = FileText::Read(file, MAX_FILE_BYTES, reading.problem);
    return reading;
}

namespace
{
// A build folder names the source tree's assets in this file beside its binaries; an installed
// copy has none, so it never looks into a folder it was built in.
constexpr const char* BUILD_ASSETS_NOTE = "crateswitch-assets-folder";

std::optional<std::filesystem::path> AssetsNamedBeside(const std::filesystem::path& folder)
{
    const std::optional<std::string> note = TextResources::ReadFile(folder / BUILD_ASSETS_NOTE).text;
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
    // The install folder is added to the candidates unconditionally, so front() has an element.
    return found ? *found : RootCandidates().front();
}

} // namespace engine
