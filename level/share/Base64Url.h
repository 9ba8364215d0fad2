#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TileTool::Share
{

// Bytes as text of the URL- and file-name-safe alphabet (A-Z a-z 0-9 - _), without padding. The
// reader takes only the one text the writer gives for some bytes: a character outside the
// alphabet, a length no byte count gives, or bits left over in the last character that are not
// zero make it refuse, so a text read is the text written.
class Base64Url
{
public:
    static std::string Encode(std::string_view bytes);
    // The bytes, or nothing with `problem` saying what is wrong in words.
    static std::optional<std::string> Decode(std::string_view text, std::string& problem);
};

} // namespace TileTool::Share
