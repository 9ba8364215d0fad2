/*
 * Checks rows as they come and throws LevelFormatError at the first fault. For each row BeginRow
 * runs first, on the cell count alone, and tests the row's place and the total of cells; AddCells
 * then sorts each cell's codes into kinds, refuses a second of one kind and counts crates and
 * holes. The counts of rows, cells and pieces run on from call to call, so one object serves one
 * level, fed from the top row down.
 */
#include "level/LevelContents.h"

#include "level/LevelText.h"
#include "level/Tiles.h"

#include <array>

namespace TileTool::Data
{

namespace
{

// NO_KIND must stay 0, since the lookup table starts zeroed and each byte not set there has to
// mean no piece. The order must match SECOND, which is indexed by these values.
enum Kind
{
    NO_KIND,
    PLAYER,
    WALL,
    HOLE,
    ICE,
    ARROW,
    SWITCH,
    CRATE,
    KIND_COUNT,
};

// What a second piece of each kind is called in a message.
constexpr std::array<const char*, KIND_COUNT> SECOND = {"",
                                                        "a second player start",
                                                        "a second wall",
                                                        "a second hole",
                                                        "a second ice floor",
                                                        "a second arrow",
                                                        "a second switch",
                                                        "a second crate"};

// The kind of every byte, looked up at once: the codes of a hostile cell can be millions.
constexpr std::array<Kind, 256> KINDS = []
{
    std::array<Kind, 256> kinds{};
    // The cast matters where char is signed: a byte above 127 would otherwise become a negative
    // index.
    kinds[static_cast<unsigned char>(Tiles::PLAYER)] = PLAYER;
    kinds[static_cast<unsigned char>(Tiles::WALL)] = WALL;
    kinds[static_cast<unsigned char>(Tiles::HOLE)] = HOLE;
    kinds[static_cast<unsigned char>(Tiles::ICE)] = ICE;
    for (char code : {Tiles::ARROW_UP, Tiles::ARROW_DOWN, Tiles::ARROW_LEFT, Tiles::ARROW_RIGHT})
        kinds[static_cast<unsigned char>(code)] = ARROW;
    for (char code : {Tiles::BLUE_SWITCH, Tiles::BROWN_SWITCH, Tiles::GREEN_SWITCH, Tiles::GREY_SWITCH,
                      Tiles::RED_SWITCH})
        kinds[static_cast<unsigned char>(code)] = SWITCH;
    for (char code :
         {Tiles::BLUE_CRATE, Tiles::BROWN_CRATE, Tiles::GREEN_CRATE, Tiles::GREY_CRATE, Tiles::RED_CRATE})
        kinds[static_cast<unsigned char>(code)] = CRATE;
    return kinds;
}();

Kind KindOf(char code, bool arrowsPlace)
{
    const Kind kind = KINDS[static_cast<unsigned char>(code)];
    // Without arrows as pieces, two arrow codes in one cell pass, because NO_KIND is skipped
    // before the duplicate test.
    return kind == ARROW && !arrowsPlace ? NO_KIND : kind;
}

std::string AtLine(int line, const std::string& message)
{
    return "line " + std::to_string(line) + ": " + message;
}

std::string Quoted(char code)
{
    return std::string("\"") + code + "\"";
}

} // namespace

LevelContents::LevelContents(int startX, int startY, bool arrowsPlace)
    : startX(startX), startY(startY), arrowsPlace(arrowsPlace)
{
}

void LevelContents::BeginRow(int line, long cellCount)
{
    constexpr long long MAX_CELL = LevelText::MAX_CELL;
    // `rows` counts the rows begun before this one, so the first lies at startY; with startY 3 the
    // fourth row lies at y = 0. As y only falls, the lower bound is the one later rows can cross.
    const long long y = startY - rows;
    if (y < -MAX_CELL)
        throw LevelFormatError(AtLine(line, "this row lies at y = " + std::to_string(y) +
                                                "; no row may lie below y = " + std::to_string(-MAX_CELL)),
                               line);
    // With startX 5, a row of 3 cells ends at x = 7.
    const long long lastX = startX + cellCount - 1;
    if (lastX > MAX_CELL)
        throw LevelFormatError(AtLine(line, "this row's last cell lies at x = " + std::to_string(lastX) +
                                                "; no cell may lie beyond x = " + std::to_string(MAX_CELL)),
                               line);
    // `cells` never exceeds MAX_CELLS, so the subtraction cannot go negative, and no sum is formed
    // that a huge count could overflow. With 1048570 cells counted, a row of 6 still passes and
    // one of 7 throws.
    if (cellCount > MAX_CELLS - cells)
        throw LevelFormatError(AtLine(line, "the level holds more than " + std::to_string(MAX_CELLS) +
                                                " cells up to this row; a level may hold at most " +
                                                std::to_string(MAX_CELLS)),
                               line);
    // The counts move on only once the row has passed all three tests.
    cells += cellCount;
    ++rows;
}

void LevelContents::AddCells(int line, const std::vector<std::string>& cells)
{
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        AddCell(line, static_cast<long>(cell) + 1, cells[cell]);
}

void LevelContents::AddCell(int line, long cell, const std::string& codes)
{
    // The first code met of each kind, 0 for none yet; it starts afresh for each cell. Keeping the
    // code instead of a flag lets the message quote both pieces.
    std::array<char, KIND_COUNT> met{};
    for (char code : codes)
    {
        const Kind kind = KindOf(code, arrowsPlace);
        if (kind == NO_KIND)
            continue;
        if (met[kind])
            throw LevelFormatError(AtLine(line, "cell " + std::to_string(cell) + " holds " + SECOND[kind] +
                                                    " (" + Quoted(code) + " after " + Quoted(met[kind]) +
                                                    "); a cell holds at most one piece of each kind"),
                                   line);
        met[kind] = code;
        // The short circuit keeps other kinds out of the count. It runs over the whole level:
        // piece 100000 passes, the next one throws.
        if ((kind == CRATE || kind == HOLE) && ++pieces > MAX_PIECES)
            throw LevelFormatError(
                AtLine(line, "the level holds more than " + std::to_string(MAX_PIECES) +
                                 " crates and holes up to this row; a level may hold at most " +
                                 std::to_string(MAX_PIECES)),
                line);
    }
}

} // namespace TileTool::Data
