/*
 * Reads the single-file form of a level strictly and reports what is wrong with it by line. Parse
 * splits the text into numbered non-empty lines, joins the first ten into a JSON object, checks
 * its fields against range tables, then places the remaining lines as board rows below one
 * another. Line numbers are taken from the original text before blank lines go, so a
 * LevelFormatError can name the line an editor shows. A check that fails throws, so a ParsedLevel
 * is returned whole or not at all.
 */
#include "level/LevelText.h"

#include "engine/resources/JsonReader.h"
#include "level/Tiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace TileTool::Data
{

namespace
{

// Whole numbers below 1e15 print as integers, because std::to_chars would shorten 1000000 to
// 1e+06; the limit also keeps the cast to long long in range.
std::string NumberText(double value)
{
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string AtLine(int line, const std::string& message)
{
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

// The line that holds a field's key; the header's first line when the key cannot be found on one
// line (split over two, or written with escapes).
int LineOfKey(const std::vector<NumberedLine>& header, const std::string& key)
{
    // With the quotes, a longer name that merely contains the key is not taken for it.
    const std::string quoted = "\"" + key + "\"";
    for (const NumberedLine& line : header)
        if (line.text.find(quoted) != std::string::npos)
            return line.number;
    return header.front().number;
}

// One rule per whole-number field: the pointer to member lets a single loop check and store them
// all. Both bounds are inclusive.
struct IntField
{
    const char* key;
    int LevelData::*field;
    long long low;
    long long high;
};

struct FloatField
{
    const char* key;
    float LevelData::*field;
    double low;
    double high;
};

constexpr long long MAX_CELL = LevelText::MAX_CELL;
// A board from -MAX_CELL to MAX_CELL is this many cells across.
constexpr long long MAX_COUNT = 2 * MAX_CELL + 1;

const IntField INT_FIELDS[] = {
    {"star3", &LevelData::star3, 0, LevelText::MAX_STARS},
    {"star2", &LevelData::star2, 0, LevelText::MAX_STARS},
    {"star1", &LevelData::star1, 0, LevelText::MAX_STARS},
    {"startPositionX", &LevelData::startPositionX, -MAX_CELL, MAX_CELL},
    {"startPositionY", &LevelData::startPositionY, -MAX_CELL, MAX_CELL},
    {"countX", &LevelData::countX, 0, MAX_COUNT},
    {"countY", &LevelData::countY, 0, MAX_COUNT},
};

// A missing field counts as 0 here, so a range that excludes 0 makes its field compulsory, while
// the two camera offsets may be left out.
const FloatField FLOAT_FIELDS[] = {
    {"cameraSize", &LevelData::cameraSize, LevelText::MIN_CAMERA_SIZE, LevelText::MAX_CAMERA_SIZE},
    {"cameraHorizontal", &LevelData::cameraHorizontal, -LevelText::MAX_CAMERA_OFFSET,
     LevelText::MAX_CAMERA_OFFSET},
    {"cameraVertical", &LevelData::cameraVertical, -LevelText::MAX_CAMERA_OFFSET,
     LevelText::MAX_CAMERA_OFFSET},
};

std::string RangeText(double low, double high)
{
    return "from " + NumberText(low) + " to " + NumberText(high);
}

nlohmann::json ParseHeaderObject(const std::vector<NumberedLine>& header)
{
    std::string joined;
    std::vector<std::size_t> starts;
    for (const NumberedLine& line : header)
    {
        starts.push_back(joined.size());
        joined += line.text;
    }
    try
    {
        return engine::JsonReader::ParseObject(joined);
    }
    catch (const engine::JsonError& error)
    {
        // The last line starting at or before the offset is to blame. Lines of 1, 12 and 11
        // characters start at 0, 1 and 13, so offset 15 falls in the third. Without an offset the
        // first line is named.
        int line = header.front().number;
        if (error.Offset() != engine::JsonError::NO_OFFSET)
            for (std::size_t i = 0; i < starts.size() && starts[i] <= error.Offset(); ++i)
                line = header[i].number;
        throw LevelFormatError(
            AtLine(line,
                   std::string(
                       "the level header (its first ten non-empty lines) is not a usable JSON object: ") +
                       error.what()),
            line);
    }
}

void ReadFields(const nlohmann::json& object, const std::vector<NumberedLine>& header, LevelData& data)
{
    // Always throws, so nothing after a call to it runs; the key goes along for the caller to find
    // the field.
    auto fail = [&](const std::string& key, const std::string& message)
    {
        const int line = LineOfKey(header, key);
        throw LevelFormatError(AtLine(line, message), line, key);
    };
    for (const IntField& rule : INT_FIELDS)
    {
        auto it = object.find(rule.key);
        // An absent or null whole number keeps the record's 0.
        if (it == object.end() || it->is_null())
            continue;
        int value = 0;
        try
        {
            value = engine::JsonReader::ReadInt(rule.key, *it);
        }
        catch (const engine::JsonError& error)
        {
            fail(rule.key, std::string(error.what()) + " (it must be a whole number " +
                               RangeText(static_cast<double>(rule.low), static_cast<double>(rule.high)) +
                               ")");
        }
        if (value < rule.low || value > rule.high)
            fail(rule.key, std::string("field \"") + rule.key + "\" must be a whole number " +
                               RangeText(static_cast<double>(rule.low), static_cast<double>(rule.high)) +
                               ", not " + std::to_string(value));
        data.*rule.field = value;
    }
    for (const FloatField& rule : FLOAT_FIELDS)
    {
        auto it = object.find(rule.key);
        const bool absent = it == object.end() || it->is_null();
        float value = 0;
        if (!absent)
        {
            try
            {
                value = engine::JsonReader::ReadFloat(rule.key, *it);
            }
            catch (const engine::JsonError& error)
            {
                fail(rule.key, std::string(error.what()) + " (it must be a number " +
                                   RangeText(rule.low, rule.high) + ")");
            }
        }
        // Tested as inside the range, so a NaN would count as outside and be refused.
        if (value >= rule.low && value <= rule.high)
        {
            data.*rule.field = value;
            continue;
        }
        if (absent)
        {
            const int line = header.front().number;
            throw LevelFormatError(AtLine(line, std::string("the level header has no field \"") + rule.key +
                                                    "\"; it must be a number " +
                                                    RangeText(rule.low, rule.high)),
                                   line, rule.key);
        }
        fail(rule.key, std::string("field \"") + rule.key + "\" must be a number " +
                           RangeText(rule.low, rule.high) + ", not " + NumberText(value));
    }
    // A start of 5 with 10 columns ends at x = 5 + 10 - 1 = 14. A countX of 0 states no width, and
    // Parse checks each row's real width anyway.
    if (data.countX > 0 && static_cast<long long>(data.startPositionX) + data.countX - 1 > MAX_CELL)
        fail("countX", "field \"countX\" makes the board reach x = " +
                           std::to_string(static_cast<long long>(data.startPositionX) + data.countX - 1) +
                           "; no cell may lie beyond x = " + std::to_string(MAX_CELL));
}

} // namespace

LevelFormatError::LevelFormatError(const std::string& message, int line, std::string field)
    : std::runtime_error(message), line(line), field(std::move(field))
{
}

std::vector<NumberedLine> LevelText::SplitNumberedLines(const std::string& text)
{
    std::vector<NumberedLine> lines;
    std::string::size_type start = 0;
    int number = 1;
    // start may equal the size, for the empty piece after a final line end, which is blank and
    // dropped.
    while (start <= text.size())
    {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const bool blank = end == start || (end == start + 1 && text[start] == '\r');
        if (!blank)
            lines.push_back({number, text.substr(start, end - start)});
        start = end + 1;
        ++number;
    }
    return lines;
}

std::vector<std::string> LevelText::SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (NumberedLine& line : SplitNumberedLines(text))
        lines.push_back(std::move(line.text));
    return lines;
}

// Empty cells are kept, so a cell's place in the row is its column: two separators in a row
// enclose an empty cell and one at the end adds another. The number of cells always equals
// CountTiles.
std::vector<std::string> LevelText::SplitCells(const std::string& row)
{
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    while (true)
    {
        auto end = row.find(Tiles::SEPARATOR_CHAR, start);
        if (end == std::string::npos)
        {
            cells.push_back(row.substr(start));
            return cells;
        }
        cells.push_back(row.substr(start, end - start));
        start = end + 1;
    }
}

int LevelText::CountTiles(const std::string& line)
{
    return static_cast<int>(std::count(line.begin(), line.end(), Tiles::SEPARATOR_CHAR)) + 1;
}

// Numbers follow the given list from 1, so they match a file only if no lines were dropped before.
LevelData LevelText::ReadHeader(const std::vector<std::string>& lines)
{
    std::vector<NumberedLine> numbered;
    for (std::size_t i = 0; i < lines.size() && i < HEADER_LINES; ++i)
        numbered.push_back({static_cast<int>(i) + 1, lines[i]});
    return ReadHeader(numbered);
}

LevelData LevelText::ReadHeader(const std::vector<NumberedLine>& lines)
{
    if (lines.size() < HEADER_LINES)
        throw LevelFormatError("level text has " + std::to_string(lines.size()) +
                               " non-empty lines; a level needs a ten-line header");
    const std::vector<NumberedLine> header(lines.begin(), lines.begin() + HEADER_LINES);
    LevelData data;
    ReadFields(ParseHeaderObject(header), header, data);
    return data;
}

ParsedLevel LevelText::Parse(const std::string& text)
{
    const auto lines = SplitNumberedLines(text);
    ParsedLevel level;
    level.data = ReadHeader(lines);
    for (std::size_t i = HEADER_LINES; i < lines.size(); ++i)
    {
        const NumberedLine& line = lines[i];
        // The rows already read give this row's depth: with startPositionY 5 and two rows read, y
        // is 5 - 2 = 3. ReadFields has already held the start itself within bounds, so only the
        // lower and right edges need checking.
        const long long y = static_cast<long long>(level.data.startPositionY) - level.rows.size();
        if (y < -MAX_CELL)
            throw LevelFormatError(
                AtLine(line.number, "this row lies at y = " + std::to_string(y) +
                                        "; no row may lie below y = " + std::to_string(-MAX_CELL)),
                line.number);
        const int count = CountTiles(line.text);
        const long long lastX = static_cast<long long>(level.data.startPositionX) + count - 1;
        if (lastX > MAX_CELL)
            throw LevelFormatError(
                AtLine(line.number, "this row's last cell lies at x = " + std::to_string(lastX) +
                                        "; no cell may lie beyond x = " + std::to_string(MAX_CELL)),
                line.number);
        level.rows.push_back(SplitCells(line.text));
        // The header can ask for a wider board than its rows fill, never a narrower one: 8 in the
        // header and rows of 10 and 6 give 10.
        level.data.countX = std::max(level.data.countX, count);
    }
    // Unlike countX, the header's countY gives way to the number of rows read.
    level.data.countY = static_cast<int>(level.rows.size());
    return level;
}

} // namespace TileTool::Data
