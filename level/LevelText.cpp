/*
 * Turns level text into checked records and reports the first broken rule as a LevelFormatError,
 * with the line and key where they are known. The single-file form goes through Parse, which
 * gathers ten non-blank lines as the header, has ReadHeader check them, then passes each further
 * line to a LevelContents as a map row. The info file goes through ReadInfo instead, and both
 * forms meet in ReadFields, where two tables of keys and ranges drive the reading. Lines keep the
 * numbers they have in the source text, blank ones counted, so that messages point at the right
 * place.
 */
#include "level/LevelText.h"

#include "engine/resources/JsonReader.h"
#include "level/LevelContents.h"
#include "level/Tiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace TileTool::Data
{

namespace
{

// Whole values print without a decimal point, so 5.0 gives "5" and 0.5 gives "0.5".
std::string NumberText(double value)
{
    // The size limit keeps the cast within long long. Infinity equals its own floor and is stopped
    // only by that limit; NaN already fails the first comparison.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// A line of 0 or less means that no line is known, and the message then stays without a prefix.
std::string AtLine(int line, const std::string& message)
{
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

// The line that holds a field's key; the header's first line when the key cannot be found on one
// line (split over two, or written with escapes).
int LineOfKey(const std::vector<NumberedLine>& header, const std::string& key)
{
    // With its quotes the key matches as a whole, not as a part of a longer one.
    const std::string quoted = "\"" + key + "\"";
    for (const NumberedLine& line : header)
        if (line.text.find(quoted) != std::string::npos)
            return line.number;
    // Needs a header with at least one line.
    return header.front().number;
}

// Whether a field is read from the single-file header only or from the two-file info file too.
enum class Source
{
    HEADER_ONLY,
    HEADER_AND_INFO,
};

// One row of the table ReadFields walks. The pointer to member lets a single loop store into
// whichever LevelData field the row names; both bounds are themselves allowed values.
struct IntField
{
    const char* key;
    int LevelData::*field;
    long long low;
    long long high;
    Source source;
};

struct FloatField
{
    const char* key;
    float LevelData::*field;
    double low;
    double high;
    Source source;
};

constexpr long long MAX_CELL = LevelText::MAX_CELL;
// A board from -MAX_CELL to MAX_CELL is this many cells across.
constexpr long long MAX_COUNT = 2 * MAX_CELL + 1;

constexpr Source BOTH = Source::HEADER_AND_INFO;
constexpr Source HEADER = Source::HEADER_ONLY;

// Rows are checked in this order, so when several fields are wrong the first one listed here is
// reported.
const IntField INT_FIELDS[] = {
    {"star3", &LevelData::star3, 0, LevelText::MAX_STARS, BOTH},
    {"star2", &LevelData::star2, 0, LevelText::MAX_STARS, BOTH},
    {"star1", &LevelData::star1, 0, LevelText::MAX_STARS, BOTH},
    {"startPositionX", &LevelData::startPositionX, -MAX_CELL, MAX_CELL, BOTH},
    {"startPositionY", &LevelData::startPositionY, -MAX_CELL, MAX_CELL, BOTH},
    {"countX", &LevelData::countX, 0, MAX_COUNT, HEADER},
    {"countY", &LevelData::countY, 0, MAX_COUNT, HEADER},
};

// A missing number is tested as 0, so a key is optional exactly when its range contains 0. The
// camera offsets have ranges symmetric about 0 and may therefore be left out.
const FloatField FLOAT_FIELDS[] = {
    {"cameraSize", &LevelData::cameraSize, LevelText::MIN_CAMERA_SIZE, LevelText::MAX_CAMERA_SIZE, BOTH},
    {"cameraHorizontal", &LevelData::cameraHorizontal, -LevelText::MAX_CAMERA_OFFSET,
     LevelText::MAX_CAMERA_OFFSET, BOTH},
    {"cameraVertical", &LevelData::cameraVertical, -LevelText::MAX_CAMERA_OFFSET,
     LevelText::MAX_CAMERA_OFFSET, HEADER},
};

// What a text holds its fields in, for messages: the single-file header or the info file.
struct Holder
{
    const char* name;
    bool info;
};

constexpr Holder THE_HEADER{"the level header", false};
constexpr Holder THE_INFO_FILE{"the info file", true};

bool Reads(const Holder& holder, Source source)
{
    // The header reads every row of the tables; the info file skips those marked HEADER_ONLY.
    return !holder.info || source == Source::HEADER_AND_INFO;
}

// A header text for a message: quoted, and cut short when long.
std::string QuotedSample(const std::string& text)
{
    // A text over 40 bytes becomes its first 37 bytes and "...". The cut may fall inside a UTF-8
    // sequence, and the replace handler makes dump substitute the broken bytes where it would
    // otherwise throw.
    const std::size_t most = 40;
    return nlohmann::json(text.size() > most ? text.substr(0, most - 3) + "..." : text)
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RangeText(double low, double high)
{
    return "from " + NumberText(low) + " to " + NumberText(high);
}

// Joins the header lines with nothing between them and remembers where each one starts in the
// joined text, so that the parser's error offset can be turned back into a line.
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
        int line = header.front().number;
        // The last line starting at or before the offset holds the error. With lines of 1 and 12
        // characters the starts are 0, 1 and 13, so offset 5 belongs to the second line. Without
        // an offset the first line is named.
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

// An absent or null key leaves data.rules as it was. The code relies on `fail` throwing: nothing
// after a failed read is meant to run.
template <class Fail> void ReadRules(const nlohmann::json& object, const Fail& fail, LevelData& data)
{
    const char* key = "rules";
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return;
    const std::string allowed =
        std::string("\"") + RuleSetName(RuleSet::Own) + "\" or \"" + RuleSetName(RuleSet::Classic) + "\"";
    std::string name;
    try
    {
        name = engine::JsonReader::ReadString(key, *it);
    }
    catch (const engine::JsonError& error)
    {
        fail(key, std::string(error.what()) + " (it must be " + allowed + ")");
    }
    const std::optional<RuleSet> rules = RuleSetNamed(name);
    if (!rules)
        fail(key, std::string("field \"") + key + "\" must be " + allowed + ", not " + QuotedSample(name));
    data.rules = rules.value_or(RuleSet::Own);
}

template <class Fail> void ReadNames(const nlohmann::json& object, const Fail& fail, LevelData& data)
{
    for (auto [key, field] : {std::pair{"title", &LevelData::title}, std::pair{"author", &LevelData::author}})
    {
        auto it = object.find(key);
        if (it == object.end() || it->is_null())
            continue;
        std::string name;
        try
        {
            name = engine::JsonReader::ReadString(key, *it);
        }
        catch (const engine::JsonError& error)
        {
            fail(key, std::string(error.what()) + " (it must be a text)");
        }
        // NameProblem returns the rest of a sentence that begins with the field, as in: field
        // "title" is not UTF-8 text.
        if (const std::string problem = LevelText::NameProblem(name); !problem.empty())
            fail(key, std::string("field \"") + key + "\" " + problem);
        data.*field = std::move(name);
    }
}

// Whole numbers come first, then floats, then the header's rules and names, and last the check
// that needs two fields together. `header` serves only to find line numbers for messages; the
// values come from `object`.
void ReadFields(const nlohmann::json& object, const std::vector<NumberedLine>& header, const Holder& holder,
                LevelData& data)
{
    // Always throws, which is why the code after each call can take the value as good.
    auto fail = [&](const std::string& key, const std::string& message)
    {
        const int line = LineOfKey(header, key);
        throw LevelFormatError(AtLine(line, message), line, key);
    };
    for (const IntField& rule : INT_FIELDS)
    {
        if (!Reads(holder, rule.source))
            continue;
        auto it = object.find(rule.key);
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
        // The bounds are long long, so the int is widened before it is compared.
        if (value < rule.low || value > rule.high)
            fail(rule.key, std::string("field \"") + rule.key + "\" must be a whole number " +
                               RangeText(static_cast<double>(rule.low), static_cast<double>(rule.high)) +
                               ", not " + std::to_string(value));
        data.*rule.field = value;
    }
    for (const FloatField& rule : FLOAT_FIELDS)
    {
        if (!Reads(holder, rule.source))
            continue;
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
        // Written as "inside the range" so that NaN, for which both comparisons are false, falls
        // through to the errors below.
        if (value >= rule.low && value <= rule.high)
        {
            data.*rule.field = value;
            continue;
        }
        if (absent)
        {
            // A missing key has no line of its own, so the first line stands in for it.
            const int line = header.front().number;
            throw LevelFormatError(AtLine(line, std::string(holder.name) + " has no field \"" + rule.key +
                                                    "\"; it must be a number " +
                                                    RangeText(rule.low, rule.high)),
                                   line, rule.key);
        }
        fail(rule.key, std::string("field \"") + rule.key + "\" must be a number " +
                           RangeText(rule.low, rule.high) + ", not " + NumberText(value));
    }
    if (!holder.info)
    {
        ReadRules(object, fail, data);
        ReadNames(object, fail, data);
    }
    // The last column is start + count - 1: a start of -3 with 7 columns ends at x = 3. A count of
    // 0 has no last column and is skipped. The sum is done in long long so that it cannot overflow
    // an int.
    if (data.countX > 0 && static_cast<long long>(data.startPositionX) + data.countX - 1 > MAX_CELL)
        fail("countX", "field \"countX\" makes the board reach x = " +
                           std::to_string(static_cast<long long>(data.startPositionX) + data.countX - 1) +
                           "; no cell may lie beyond x = " + std::to_string(MAX_CELL));
}

// The length of the UTF-8 sequence that starts at `at`, 0 when none does (a stray or overlong
// byte, a surrogate, a code point beyond U+10FFFF).
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // Also refuses a sequence that the end of the text cuts off.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    const unsigned char second = length > 1 ? byte(at + 1) : 0;
    // These leads allow only part of the continuation range: E0 and F0 would otherwise admit
    // overlong forms, ED surrogates (ED A0 80 would be U+D800), and F4 values above U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

} // namespace

// Returns an empty string for an acceptable name, the empty name included. The limit counts bytes,
// not characters, so accented letters use up more of it.
std::string LevelText::NameProblem(std::string_view text)
{
    if (text.size() > MAX_NAME_BYTES)
        return "is " + std::to_string(text.size()) + " bytes long; it may be at most " +
               std::to_string(MAX_NAME_BYTES);
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length = Utf8Length(text, at);
        if (length == 0)
            return "is not UTF-8 text";
        // The sequence is already known to be complete here, so a lead of 0xC2 guarantees that
        // text[at + 1] exists.
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // C1 controls are U+0080 to U+009F: 0xC2 then 0x80 to 0x9F.
        if (lead < 0x20 || lead == 0x7F || (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0))
            return "has a control character (a line break, a tab ...); it must be plain text";
        at += length;
    }
    return {};
}

LevelFormatError::LevelFormatError(const std::string& message, int line, std::string field)
    : std::runtime_error(message), line(line), field(std::move(field))
{
}

void LevelText::VisitLines(const std::string& text, const std::function<void(NumberedLine&&)>& visit)
{
    std::string::size_type start = 0;
    int number = 1;
    while (start <= text.size())
    {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // Only an empty line or a lone '\r' is blank; a line of spaces is visited. On other lines
        // a closing '\r' stays in the text.
        const bool blank = end == start || (end == start + 1 && text[start] == '\r');
        if (!blank)
            visit({number, text.substr(start, end - start)});
        // After the last line this passes text.size() and ends the loop.
        start = end + 1;
        ++number;
    }
}

std::vector<NumberedLine> LevelText::SplitNumberedLines(const std::string& text)
{
    std::vector<NumberedLine> lines;
    VisitLines(text, [&](NumberedLine&& line) { lines.push_back(std::move(line)); });
    return lines;
}

std::vector<std::string> LevelText::SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (NumberedLine& line : SplitNumberedLines(text))
        lines.push_back(std::move(line.text));
    return lines;
}

// Empty cells are kept, so n separators give n + 1 cells, the same number CountTiles returns.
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

// Counts without building any strings, so a row's width can be checked before the row is split.
int LevelText::CountTiles(const std::string& line)
{
    return static_cast<int>(std::count(line.begin(), line.end(), Tiles::SEPARATOR_CHAR)) + 1;
}

// Numbers the lines by their position in the vector, from 1. Fewer than ten are passed on as they
// are, and the other overload refuses them.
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
    // Lines after the tenth are ignored.
    const std::vector<NumberedLine> header(lines.begin(), lines.begin() + HEADER_LINES);
    LevelData data;
    ReadFields(ParseHeaderObject(header), header, THE_HEADER, data);
    return data;
}

LevelData LevelText::ReadInfo(const std::string& text)
{
    // Read whole, as one JSON text: unlike the header's lines, the file's are not joined.
    nlohmann::json object;
    try
    {
        object = engine::JsonReader::ParseObject(text);
    }
    catch (const engine::JsonError& error)
    {
        const std::size_t at =
            error.Offset() == engine::JsonError::NO_OFFSET ? 0 : std::min(error.Offset(), text.size());
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        throw LevelFormatError(
            AtLine(line, std::string("the info file is not a usable JSON object: ") + error.what()), line);
    }
    LevelData data;
    ReadFields(object, SplitNumberedLines(text), THE_INFO_FILE, data);
    return data;
}

ParsedLevel LevelText::Parse(const std::string& text)
{
    // Line by line, so that a hostile text is refused at the row that breaks a limit, before its
    // lines or cells are all held at once.
    ParsedLevel level;
    std::vector<NumberedLine> header;
    std::optional<LevelContents> contents;
    VisitLines(text,
               [&](NumberedLine&& line)
               {
                   // While `contents` is unset the header is still being gathered. It can be made
                   // only once the header is read, since it needs the start position.
                   if (!contents)
                   {
                       header.push_back(std::move(line));
                       if (header.size() == HEADER_LINES)
                       {
                           level.data = ReadHeader(header);
                           contents.emplace(level.data.startPositionX, level.data.startPositionY, true);
                       }
                       return;
                   }
                   // The order matters: BeginRow gets the row's width before SplitCells allocates
                   // its cells, and AddCells then gets the cells themselves.
                   const int count = CountTiles(line.text);
                   contents->BeginRow(line.number, count);
                   level.rows.push_back(SplitCells(line.text));
                   contents->AddCells(line.number, level.rows.back());
                   // Grows to the widest row but never shrinks: a header value of 5 with rows of 4
                   // and 7 cells ends as 7, and with rows of 4 only it stays 5.
                   level.data.countX = std::max(level.data.countX, count);
               });
    // Reached with fewer than ten non-blank lines, where this call throws the error that gives
    // their number.
    if (!contents)
        ReadHeader(header);
    // The header's countY is replaced by the number of rows read, which is 0 when only a header is
    // present.
    level.data.countY = static_cast<int>(level.rows.size());
    return level;
}

} // namespace TileTool::Data
