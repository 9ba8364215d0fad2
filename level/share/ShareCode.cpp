/*
 * Turns a level into one short line of text and back. Writing packs the header and the board's
 * runs of equal cells into bits, appends a CRC-32, encodes the bytes and puts the prefix and
 * version in front. Reading undoes these steps in reverse, checking each before the next relies on
 * it, and finally has the level parser judge the result. The writing and reading helpers form
 * pairs that must handle the same fields in the same order, so a change to one needs the same
 * change in the other.
 */
#include "level/share/ShareCode.h"

#include "level/LevelContents.h"
#include "level/LevelWriter.h"
#include "level/share/Base64Url.h"
#include "level/share/BitReader.h"
#include "level/share/BitWriter.h"
#include "level/share/CellPieces.h"
#include "level/share/Crc32.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace TileTool::Share
{

using Data::LevelData;
using Data::LevelText;
using Data::ParsedLevel;

namespace
{

// These bits are part of the written format, so changing a value changes what existing codes mean.
constexpr std::uint64_t CLASSIC = 1;
constexpr std::uint64_t TITLE = 2;
constexpr std::uint64_t AUTHOR = 4;
// The flags fill the lowest three bits, so every number up to this one, 7, is a valid combination
// and a plain upper limit is check enough.
constexpr std::uint64_t ALL_FLAGS = CLASSIC | TITLE | AUTHOR;

constexpr std::size_t CHECK_BYTES = 4;
// A float's shortest decimal is at most this long ("-1.17549435e-38").
constexpr std::size_t MAX_NUMBER_CHARS = 16;

// to_chars without a precision gives the shortest text that reads back as the same float, whatever
// the locale: 0.1f gives "0.1".
std::string FloatText(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The board as cell numbers, a row of `width` a row.
struct Board
{
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<std::uint16_t> cells;
};

// Makes a rectangle of rows that may differ in length. Empty cells at a row's end are dropped
// first, so the width is that of the longest row still in use, and shorter rows are then filled up
// with 0. Rows of 5 cells, the last two empty, and of 4 cells, the last one filled, give a width
// of 4. Empty rows stay, as the height counts them all.
Board BoardOf(const ParsedLevel& level)
{
    Board board;
    board.height = level.rows.size();
    std::vector<std::vector<std::uint16_t>> rows;
    for (const auto& row : level.rows)
    {
        std::vector<std::uint16_t> numbers;
        for (const std::string& codes : row)
            numbers.push_back(static_cast<std::uint16_t>(CellPieces::Of(codes).Number()));
        // This must come before the width is measured; RowsOf refuses a board whose last column is
        // empty throughout.
        while (!numbers.empty() && numbers.back() == 0)
            numbers.pop_back();
        board.width = std::max(board.width, numbers.size());
        rows.push_back(std::move(numbers));
    }
    board.cells.reserve(board.width * board.height);
    for (auto& row : rows)
    {
        row.resize(board.width, 0);
        board.cells.insert(board.cells.end(), row.begin(), row.end());
    }
    return board;
}

void WriteHeader(const LevelData& data, BitWriter& out)
{
    // Whole() takes unsigned numbers, so a negative limit would turn into a huge one; it is
    // written as 0.
    for (int stars : {data.star3, data.star2, data.star1})
        out.Whole(static_cast<std::uint64_t>(std::max(stars, 0)));
    for (float number : {data.cameraSize, data.cameraHorizontal, data.cameraVertical})
        out.Text(FloatText(number));
    out.Signed(data.startPositionX);
    out.Signed(data.startPositionY);
    // The flags go ahead of the names, since they tell the reader which names follow.
    const std::uint64_t flags = (data.rules == Data::RuleSet::Classic ? CLASSIC : 0) |
                                (data.title.empty() ? 0 : TITLE) | (data.author.empty() ? 0 : AUTHOR);
    out.Whole(flags);
    if (flags & TITLE)
        out.Text(data.title);
    if (flags & AUTHOR)
        out.Text(data.author);
}

// Writes the size, the list of different cells in the order they are first met, and then the runs
// as an index into that list and a length. For the cells 1 1 0 1 the list is 1, 0 and the runs are
// index 0 twice, index 1 once and index 0 once. A run may go on over the end of a row.
void WriteBoard(const Board& board, BitWriter& out)
{
    out.Whole(board.width);
    out.Whole(board.height);
    std::vector<std::uint16_t> met;
    std::vector<int> indexOf(CellPieces::KINDS, -1);
    for (std::uint16_t cell : board.cells)
        if (indexOf[cell] < 0)
        {
            indexOf[cell] = static_cast<int>(met.size());
            met.push_back(cell);
        }
    out.Whole(met.size());
    for (std::uint16_t cell : met)
        out.Whole(cell);
    // Just enough bits for the highest index: three kinds need 2, and a single kind needs none, so
    // its runs are lengths only. The test for an empty list keeps size() - 1 from wrapping round.
    const int indexBits = met.empty() ? 0 : std::bit_width(met.size() - 1);
    for (std::size_t at = 0; at < board.cells.size();)
    {
        // A run has at least one cell, as Gamma() requires.
        std::size_t end = at + 1;
        while (end < board.cells.size() && board.cells[end] == board.cells[at])
            ++end;
        out.Bits(static_cast<std::uint64_t>(indexOf[board.cells[at]]), indexBits);
        out.Gamma(end - at);
        at = end;
    }
}

// What a damaged code may hold is refused with its reason; these read and check one part each.
[[noreturn]] void Damaged(const std::string& why)
{
    throw ShareCode::Error("the share code is damaged: " + why);
}

// The limit is checked on the full 64-bit value, so callers can then narrow the result without
// losing bits.
std::uint64_t WholeUpTo(BitReader& in, std::uint64_t most, const char* what)
{
    const std::uint64_t value = in.Whole();
    if (value > most)
        Damaged(std::string(what) + " is " + std::to_string(value) + ", beyond any level's " +
                std::to_string(most));
    return value;
}

std::int64_t SignedWithin(BitReader& in, std::int64_t most, const char* what)
{
    const std::int64_t value = in.Signed();
    // Both ends are compared, since taking the absolute value of the lowest 64-bit number would
    // overflow.
    if (value < -most || value > most)
        Damaged(std::string(what) + " is " + std::to_string(value) + ", beyond any level's");
    return value;
}

float ReadFloat(BitReader& in, const char* what)
{
    const std::string text = in.Text(MAX_NUMBER_CHARS);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up, finite (from_chars also reads "inf" and "nan") and exactly what
    // FloatText would write. "1.50" reads as a number but would be written "1.5", so it is
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        FloatText(value) != text)
        Damaged(std::string(what) + " is no number");
    return value;
}

std::string ReadName(BitReader& in, const char* what)
{
    std::string name = in.Text(LevelText::MAX_NAME_BYTES);
    // The writer sets a name's flag only when the name is not empty.
    if (name.empty())
        Damaged(std::string(what) + " is empty where it was said to be given");
    if (const std::string problem = LevelText::NameProblem(name); !problem.empty())
        Damaged(std::string(what) + " " + problem);
    return name;
}

LevelData ReadHeader(BitReader& in)
{
    // The order of these reads is the format: it must match WriteHeader field by field.
    LevelData data;
    data.star3 = static_cast<int>(WholeUpTo(in, LevelText::MAX_STARS, "the three-star limit"));
    data.star2 = static_cast<int>(WholeUpTo(in, LevelText::MAX_STARS, "the two-star limit"));
    data.star1 = static_cast<int>(WholeUpTo(in, LevelText::MAX_STARS, "the one-star limit"));
    data.cameraSize = ReadFloat(in, "the camera's size");
    data.cameraHorizontal = ReadFloat(in, "the camera's x");
    data.cameraVertical = ReadFloat(in, "the camera's y");
    data.startPositionX = static_cast<int>(SignedWithin(in, LevelText::MAX_CELL, "the board's first x"));
    data.startPositionY = static_cast<int>(SignedWithin(in, LevelText::MAX_CELL, "the board's first y"));
    const std::uint64_t flags = WholeUpTo(in, ALL_FLAGS, "the flags");
    data.rules = (flags & CLASSIC) ? Data::RuleSet::Classic : Data::RuleSet::Own;
    if (flags & TITLE)
        data.title = ReadName(in, "the title");
    if (flags & AUTHOR)
        data.author = ReadName(in, "the author's name");
    return data;
}

std::vector<std::uint16_t> ReadCellsMet(BitReader& in, std::size_t cellCount)
{
    // A board cannot hold more kinds than it has cells, so an empty board must have an empty list.
    const std::uint64_t most = std::min<std::uint64_t>(CellPieces::KINDS, cellCount);
    const std::uint64_t count = WholeUpTo(in, most, "the number of different cells");
    if (cellCount > 0 && count == 0)
        Damaged("its board has cells of no kind");
    std::vector<std::uint16_t> met;
    std::vector<bool> seen(CellPieces::KINDS, false);
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const auto cell = static_cast<std::uint16_t>(WholeUpTo(in, CellPieces::KINDS - 1, "a cell"));
        if (seen[cell])
            Damaged("it names one kind of cell twice");
        seen[cell] = true;
        met.push_back(cell);
    }
    return met;
}

// The runs of cells, each kind first met in the order of `met` and no run followed by one of its
// own kind: the one way the writer writes a board.
std::vector<std::uint16_t> ReadRuns(BitReader& in, const std::vector<std::uint16_t>& met,
                                    std::size_t cellCount)
{
    std::vector<std::uint16_t> cells;
    // ReadLevel has limited the cell count before this reserves room for it.
    cells.reserve(cellCount);
    const int indexBits = met.empty() ? 0 : std::bit_width(met.size() - 1);
    // `nextNew` is the lowest index not used yet. `last` starts at an index no run can have, so
    // the first run is not taken for a repeat.
    std::uint64_t nextNew = 0, last = met.size();
    while (cells.size() < cellCount)
    {
        const std::uint64_t index = in.Bits(indexBits);
        // With three kinds the two index bits can also say 3, which the first test refuses. The
        // second makes new kinds appear in turn: the first run must be index 0 and the next 1, and
        // only then may 2 follow. The third refuses two neighbouring runs of one kind, which the
        // writer would have joined.
        if (index >= met.size() || index > nextNew || index == last)
            Damaged("its board's cells are out of order");
        nextNew = std::max(nextNew, index + 1);
        last = index;
        const std::uint64_t length = in.Gamma();
        // Compared with the room left, so nothing is added up that could overflow. A run is at
        // least 1 long, so each pass brings the loop nearer its end.
        if (length > cellCount - cells.size())
            Damaged("a run of cells goes beyond its board");
        cells.insert(cells.end(), static_cast<std::size_t>(length), met[index]);
    }
    if (nextNew != met.size())
        Damaged("it names a kind of cell its board never holds");
    return cells;
}

// Cuts the rectangle back into rows of codes without the empty cells at their ends. At least one
// row must reach the full width, because the writer takes the width from its longest row.
std::vector<std::vector<std::string>> RowsOf(const std::vector<std::uint16_t>& cells, std::size_t width,
                                             std::size_t height)
{
    std::vector<std::vector<std::string>> rows(height);
    // A board of width 0 has no last column to be filled.
    bool widthUsed = width == 0;
    for (std::size_t row = 0; row < height; ++row)
    {
        std::size_t used = width;
        while (used > 0 && cells[row * width + used - 1] == 0)
            --used;
        widthUsed = widthUsed || used == width;
        // An empty row still gets one empty cell. The dereference holds because ReadCellsMet let
        // no number of KINDS or above through.
        for (std::size_t column = 0; column < std::max<std::size_t>(used, 1); ++column)
            rows[row].push_back(column < used ? CellPieces::Numbered(cells[row * width + column])->Codes()
                                              : "");
    }
    if (!widthUsed)
        Damaged("its board is wider than its cells");
    return rows;
}

ParsedLevel ReadLevel(std::string_view payload)
{
    BitReader in(payload);
    ParsedLevel level;
    level.data = ReadHeader(in);
    // The number of whole coordinates from -MAX_CELL to MAX_CELL.
    constexpr std::uint64_t MAX_SIDE = 2 * LevelText::MAX_CELL + 1;
    const std::uint64_t width = WholeUpTo(in, MAX_SIDE, "the board's width");
    const std::uint64_t height = WholeUpTo(in, MAX_SIDE, "the board's height");
    // The sides are limited before they are multiplied, and the product before any list of that
    // size is made.
    if (width * height > static_cast<std::uint64_t>(Data::LevelContents::MAX_CELLS))
        Damaged("its board has " + std::to_string(width * height) + " cells, more than any level's " +
                std::to_string(Data::LevelContents::MAX_CELLS));
    const auto cellCount = static_cast<std::size_t>(width * height);
    const auto met = ReadCellsMet(in, cellCount);
    const auto cells = ReadRuns(in, met, cellCount);
    // Only padding may follow the last run.
    if (!in.AtEnd())
        Damaged("it goes on beyond its level");
    level.rows = RowsOf(cells, static_cast<std::size_t>(width), static_cast<std::size_t>(height));
    return level;
}

bool IsSpace(char c)
{
    // isspace is undefined for negative values, which a plain char may have, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool InAlphabet(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// The code a pasted text holds: what follows "#level=" in a link, or else the text without its
// white space.
std::string CodeIn(std::string_view text)
{
    if (const auto link = text.find(ShareCode::LINK_KEY); link != std::string_view::npos)
    {
        std::string code;
        // In a link the code ends at the first character outside the alphabet, so a bracket or
        // full stop after it is left out.
        for (std::size_t at = link + ShareCode::LINK_KEY.size(); at < text.size() && InAlphabet(text[at]);
             ++at)
            code += text[at];
        return code;
    }
    // Dropping white space joins a code that was broken over several lines. Other characters stay,
    // for Read to refuse.
    std::string code;
    for (char c : text)
        if (!IsSpace(c))
            code += c;
    return code;
}

// The last four bytes as a number, highest byte first, as Of() appends them. `bytes` must hold at
// least CHECK_BYTES; Read makes sure of it.
std::uint32_t CheckOf(std::string_view bytes)
{
    std::uint32_t check = 0;
    for (char byte : bytes.substr(bytes.size() - CHECK_BYTES))
        check = check << 8 | static_cast<unsigned char>(byte);
    return check;
}

} // namespace

std::string ShareCode::Of(const ParsedLevel& level)
{
    BitWriter out;
    WriteHeader(level.data, out);
    WriteBoard(BoardOf(level), out);
    std::string bytes = out.Bytes();
    // Taken over the bytes before the check itself is added, just as Read takes it over the
    // payload alone.
    const std::uint32_t check = Crc32::Of(bytes);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((check >> shift) & 0xFF);
    std::string code = std::string(PREFIX) + VERSION + Base64Url::Encode(bytes);
    // The same limit that Read applies, so no code is handed out that Read would refuse for its
    // length.
    if (code.size() > MAX_CHARS)
        throw Error("the level is too big for a share code: its code would be " +
                    std::to_string(code.size()) + " characters long, and a code may be at most " +
                    std::to_string(MAX_CHARS));
    return code;
}

std::string ShareCode::Of(const std::string& levelText)
{
    return Of(LevelText::Parse(levelText));
}

bool ShareCode::LooksLikeCode(std::string_view text)
{
    if (text.size() > MAX_TEXT_CHARS)
        return false;
    const std::string code = CodeIn(text);
    // Any capital letter will do, not just VERSION, so a code of another version is still
    // recognised and Read can tell the player why it does not open. Nothing is decoded here.
    return code.size() > PREFIX.size() && code.starts_with(PREFIX) &&
           std::isupper(static_cast<unsigned char>(code[PREFIX.size()]));
}

std::string ShareCode::Read(std::string_view text)
{
    // The raw text is limited before CodeIn copies from it; the code found in it has its own,
    // separate limit below.
    if (text.size() > MAX_TEXT_CHARS)
        throw Error("the text is " + std::to_string(text.size()) +
                    " characters long; no share code is nearly as long");
    const std::string code = CodeIn(text);
    if (code.empty())
        throw Error("there is no share code in the text");
    if (code.size() > MAX_CHARS)
        throw Error("the share code is " + std::to_string(code.size()) +
                    " characters long; a code may be at most " + std::to_string(MAX_CHARS));
    // A code with nothing after the prefix gets '\0', which is no capital letter and so is refused
    // below.
    const char version = code.size() > PREFIX.size() ? code[PREFIX.size()] : '\0';
    if (!code.starts_with(PREFIX) || !std::isupper(static_cast<unsigned char>(version)))
        throw Error("this is not a share code: a share code starts with \"" + std::string(PREFIX) +
                    "\" and a capital letter");
    // Settled before decoding, since the layout after another version letter is not known here.
    if (version != VERSION)
        throw Error(std::string("this share code is of a later version (\"") + version +
                    "\") than this game reads; a newer edition of the game opens it");
    std::string problem;
    const auto bytes = Base64Url::Decode(std::string_view(code).substr(PREFIX.size() + 1), problem);
    if (!bytes)
        Damaged(problem);
    // At least one byte must be left besides the check, which also keeps the subtraction below
    // from wrapping round.
    if (bytes->size() <= CHECK_BYTES)
        Damaged("it was cut short");
    const std::string_view payload = std::string_view(*bytes).substr(0, bytes->size() - CHECK_BYTES);
    // Compared before any field is read, so a mistyped character is reported as such and not as
    // some odd value in the level.
    if (Crc32::Of(payload) != CheckOf(*bytes))
        Damaged("a character of it was changed, lost or added (its check does not match)");
    const std::string levelText = Data::LevelWriter::Text(ReadLevel(payload));
    try
    {
        // The result is dropped; what counts is whether the parser objects. A matching check shows
        // only that the code arrived as it was made, not that its level obeys the rules of a level
        // file.
        LevelText::Parse(levelText);
    }
    catch (const Data::LevelFormatError& error)
    {
        throw Error(std::string("the share code holds a level no level file may hold: ") + error.what());
    }
    return levelText;
}

} // namespace TileTool::Share
