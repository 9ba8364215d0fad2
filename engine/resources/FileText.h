#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine
{

// Reads files that come from outside the program whole, but only a regular file of at most a
// given size: a pipe would block the reader, a device could be endless, a huge file would take
// the memory. What stands at the path instead is said in words.
class FileText
{
public:
    // The file's content; nothing when it cannot be read, with `problem` saying why in words that
    // follow the file's name ("is a folder, not a file", "was not found").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                           std::string& problem);
};

} // namespace engine
