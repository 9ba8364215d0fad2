#pragma once

#include "level/LevelData.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TileTool::Data
{

// A level text that cannot become a board: too few lines for the header, a header that is not one
// JSON object, a header value of the wrong kind or out of range, or a board beyond the grid's
// limits. The message says which in words a level author understands, starting with the line of
// the text at fault ("line 5: ..."); `Line` is that line (1 is the first, 0 when no one line is),
// `Field` the header field at fault, when one is.
class LevelFormatError : public std::runtime_error
{
public:
    LevelFormatError(const std::string& message, int line = 0, std::string field = {});

    int Line() const { return line; }
    const std::string& Field() const { return field; }

private:
    int line;
    std::string field;
};

// A level text read into its header and its rows of cells, nothing placed yet. Row 0 is the top
// row; every cell keeps its place, empty cells included, and may hold several tile codes.
struct ParsedLevel
{
    LevelData data;
    std::vector<std::vector<std::string>> rows;

    // Grid cell of cell `column` of row `row`: x grows to the right, rows go downwards.
    int GridX(int column) const { return data.startPositionX + column; }
    int GridY(int row) const { return data.startPositionY - row; }
};

// One non-empty line of a level text with its place in the text (1 is the first line).
struct NumberedLine
{
    int number;
    std::string text;
};

// The pure reading steps of a level text, shared by the level builder and the level tools: lines
// split at line feeds with blank lines dropped (a lone carriage return of a CR LF text is blank
// too), the first ten lines joined as the JSON header, every further line one row of
// ';'-separated cells. A carriage return ending a row stays in its last cell (no tile code uses
// it). Counting and splitting never fail; only `Parse`, `ReadHeader` and `ReadInfo` throw.
//
// Every header value must fit its meaning: the star thresholds whole numbers from 0 to MAX_STARS,
// the board's start cell and width whole numbers that keep every cell within MAX_CELL of the
// origin, the camera size a number from MIN_CAMERA_SIZE to MAX_CAMERA_SIZE (an absent one is 0
// and so refused) and its position within MAX_CAMERA_OFFSET, the rules "own" or "classic" (see
// RuleSet), the title and the author plain text (see NameProblem). The two-file form's info file
// holds its fields to the same limits. Far from the origin a float can no longer tell the small
// steps of a moving piece apart, which is what bounds the grid.
class LevelText
{
public:
    static constexpr int HEADER_LINES = 10;
    static constexpr int MAX_CELL = 1 << 16;
    static constexpr int MAX_STARS = 1000000;
    static constexpr double MIN_CAMERA_SIZE = 0.5;
    static constexpr double MAX_CAMERA_SIZE = 2.0 * MAX_CELL;
    static constexpr double MAX_CAMERA_OFFSET = 2.0 * MAX_CELL;
    static constexpr std::size_t MAX_NAME_BYTES = 200;

    // What keeps `text` from being a level's title or author, in words ("has a control
    // character"), or "" when it is plain text: UTF-8 of at most MAX_NAME_BYTES bytes, with no
    // control character (a line break would break the header's lines and every label showing it).
    static std::string NameProblem(std::string_view text);

    // Calls `visit` with every non-blank piece of `text` between line feeds, in order, with its
    // line number in the text.
    static void VisitLines(const std::string& text, const std::function<void(NumberedLine&&)>& visit);
    // The non-blank pieces of `text` between line feeds, in order.
    static std::vector<std::string> SplitLines(const std::string& text);
    // The same, each with its line number in the text.
    static std::vector<NumberedLine> SplitNumberedLines(const std::string& text);
    // The cells of one row, empty ones kept: "#;" gives "#" and "".
    static std::vector<std::string> SplitCells(const std::string& row);
    // Number of cells of one row; an empty text is one (empty) cell.
    static int CountTiles(const std::string& line);
    // The header of already split lines; throws LevelFormatError for fewer than ten lines, a
    // header that is not a JSON object or a value that does not fit its field. Lines given
    // without numbers count from 1.
    static LevelData ReadHeader(const std::vector<std::string>& lines);
    static LevelData ReadHeader(const std::vector<NumberedLine>& lines);
    // The info file of a two-file level: one JSON object over any number of lines, whose star
    // thresholds, camera size and x and start cell must fit the header's limits (the other fields
    // stay 0). Throws LevelFormatError naming the line and the field, as ReadHeader does.
    static LevelData ReadInfo(const std::string& text);
    // Header and rows; countY becomes the number of rows and countX the larger of the header's
    // value and the widest row. Throws LevelFormatError, also for rows that break the limits of
    // LevelContents.
    static ParsedLevel Parse(const std::string& text);
};

} // namespace TileTool::Data
