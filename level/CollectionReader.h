#pragma once

#include "level/Collection.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace TileTool::Data
{

// Reads the text format players exchange classic levels in (files saved as .sok, .xsb or .txt),
// many levels a file:
// - boards in the characters of ClassicBoard, possibly run-length encoded (a count before a
//   character repeats it, '|' breaks a row), ragged, with tabs (to the next multiple of eight
//   columns), rows of floor only ('-') inside a board, CR LF line ends;
// - a board's title on the line just before it, or a "Title:" key in its notes; its notes are the
//   lines after it up to the next level's title, with "Author:" and other keys;
// - the file's header notes before the first level, with "Collection:" (its title), "Author:" and
//   other keys; lines beginning with ';' or "::" are comments (a comment just before an untitled
//   board names it);
// - solutions in a level's notes: move letters (MoveText, upper case for a push, counts allowed),
//   over one or several lines, after a "Solution" heading or on their own. Each is played on load:
//   one that does not solve its level is set aside with the reason, and the level still plays.
// A level that cannot be played (see ClassicBoard::Problem, unknown characters, a board beyond
// the limits of LevelContents) is refused with its reason and never stops the others from loading.
class CollectionReader
{
public:
    // Far above any collection people share (5 000 levels take some 2 MB).
    static constexpr std::uintmax_t MAX_FILE_BYTES = 32 << 20;
    static constexpr int MAX_LEVELS = 100000;

    // The collection in `text`; `fallbackTitle` titles it when its header names none.
    static Collection Read(const std::string& text, const std::string& fallbackTitle);
    // The collection in a file (its title, without one in the file, the file's name without its
    // extension); nothing when the file cannot be read, with `problem` saying why.
    static std::optional<Collection> ReadFile(const std::filesystem::path& file, std::string& problem);

    // "FILE: level 3 "Title" (line 12)": the level in a message.
    static std::string Name(const std::string& file, const CollectionLevel& level);
    // "FILE: level 3 "Title" (line 12): PROBLEM", for a refused level or a solution set aside.
    static std::string Message(const std::string& file, const CollectionLevel& level,
                               const std::string& problem);
};

} // namespace TileTool::Data
