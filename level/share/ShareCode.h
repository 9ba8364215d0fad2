#pragma once

#include "level/LevelText.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace TileTool::Share
{

// A whole level as one line of text, for sending in a chat or a link: "cs", a version letter, then
// in the URL-safe letters of Base64Url the level's header (star thresholds, camera, start cell,
// rules, title, author) and its board, each cell a number of CellPieces written as runs of equal
// cells, and last a CRC-32 of it all. A damaged code is refused: a changed, lost or added
// character breaks the check, and a code is read only when it is the one text written for its
// level.
//
// A code holds the board as the level's pieces, not its text: codes that place nothing and the
// empty cells that end a row are not kept, and the cells are written in the normal order. So a
// code read gives the same board, header and content key as the level it was made from, and
// making a code of that text again gives the same code.
//
// Version A:
//   whole star3, star2, star1; text cameraSize, cameraHorizontal, cameraVertical (their shortest
//   decimal); signed startPositionX, startPositionY; whole flags (1 classic rules, 2 a title, 4
//   an author), then the title and the author when flagged; whole width, height; whole n, the n
//   different cells met, in their order; then the cells of the rows, top row first, as runs: the
//   index of the run's cell among the n (in as few bits as n needs), its length in Elias gamma.
//   Then the CRC-32 of the bytes before it, four bytes, most significant first.
class ShareCode
{
public:
    // What keeps a text from being read as a level: damaged, of a later version, not a code at
    // all, or holding a level beyond the limits of a level file. The message is one sentence
    // for the player.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr std::string_view PREFIX = "cs";
    static constexpr char VERSION = 'A';
    // The longest code made or read: codes of real levels are a few hundred characters, and one
    // beyond this would not pass through a chat or a link.
    static constexpr std::size_t MAX_CHARS = 1 << 16;
    // The longest text searched for a code (a pasted page around a link, say).
    static constexpr std::size_t MAX_TEXT_CHARS = 1 << 20;
    // What stands before the code in a link to a level.
    static constexpr std::string_view LINK_KEY = "#level=";

    // The code of a level; throws Error when it would be longer than MAX_CHARS.
    static std::string Of(const Data::ParsedLevel& level);
    // The code of a level text in the single-file form; throws Data::LevelFormatError for a text
    // that is no level.
    static std::string Of(const std::string& levelText);

    // The level a code holds, as a level text in the single-file form (LevelWriter). `text` may be
    // the code with white space around or inside it (a chat may break a long line), or a link
    // with the code after "#level=". Throws Error saying why a text is refused.
    static std::string Read(std::string_view text);
    // Whether `text` looks like a share code or a link to one (its prefix and version letter), as
    // a pasted text is told apart from a level or a collection; Read still decides.
    static bool LooksLikeCode(std::string_view text);
};

} // namespace TileTool::Share
