#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace TileTool::Data
{

// Move letters as players exchange them: u d l r for the four steps, in upper case for a push
// (readers take either case alike), a count before a letter repeating it ("3R" is "RRR", also
// before a bracketed group: "2(ur)"), white space and line breaks anywhere. MAX_MOVES bounds what
// a count may unfold to, so a short hostile text cannot make a huge one.
class MoveText
{
public:
    static constexpr std::size_t MAX_MOVES = 1 << 22;

    // The letters of `text` with counts unfolded and white space dropped; nothing when it holds
    // anything else, a count of nothing, an unclosed group or too many moves, with `problem`
    // saying what and where (the offset counts from 1).
    static std::optional<std::string> Expand(const std::string& text, std::string& problem);
    // Whether the line could be (part of) a move text: only move letters, counts, groups and
    // white space, with at least one letter.
    static bool LooksLikeMoves(const std::string& line);
};

} // namespace TileTool::Data
