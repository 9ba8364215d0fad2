/*
 * Turns the text of a collection file into its header and a list of levels, each made playable or
 * refused with a reason. Read cleans the text into lines, finds the runs of lines that are boards,
 * and then picks the boards' title lines, since these decide where one level's notes stop and the
 * next level starts. Only then does it read the header and, board by board, gather the notes,
 * build the level and play its solutions. The helpers keep no state: they pass line indexes
 * counted from 0, which become line numbers counted from 1 in levels and messages.
 */
#include "level/CollectionReader.h"

#include "engine/resources/FileText.h"
#include "level/ClassicBoard.h"
#include "level/LevelContents.h"
#include "level/LevelKey.h"
#include "level/MoveText.h"
#include "level/StarLimits.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace TileTool::Data
{

namespace
{

// The characters that can fill a cell. Digits and '|' are left out because they only shape rows:
// IsBoardCharacter adds them, and BoardRows handles them before it looks here.
constexpr std::string_view BOARD_CHARACTERS = "#@+$*.-_ ";
constexpr std::string_view PIECES = "#@+$*.";
constexpr std::string_view FLOOR = "-_ ";
constexpr std::size_t TAB_STOP = 8;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool Blank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), IsSpace);
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A line of the file with its line end and trailing blanks gone and its tabs set to their stops.
std::string CleanLine(std::string_view raw)
{
    std::string line;
    for (char c : raw)
    {
        // The fill depends on the columns already written: after "##" a tab adds 8 - 2 = 6 spaces,
        // and after 8 characters it adds a full 8.
        if (c == '\t')
            line.append(TAB_STOP - line.size() % TAB_STOP, ' ');
        else
            line += c;
    }
    // This also drops the carriage return of a CR LF line end. A row of spaces alone becomes empty
    // here, so it counts as blank and ends a board.
    while (!line.empty() && IsSpace(line.back()))
        line.pop_back();
    return line;
}

bool IsComment(std::string_view line)
{
    const std::string_view text = Trim(line);
    return text.starts_with(';') || text.starts_with("::");
}

std::string CommentText(std::string_view line)
{
    std::string_view text = Trim(line);
    // Callers must check IsComment first: without a ';' the text is taken to begin with "::", and
    // two characters are cut unseen.
    text.remove_prefix(text.starts_with(';') ? 1 : 2);
    return std::string(Trim(text));
}

bool IsBoardCharacter(char c)
{
    return BOARD_CHARACTERS.find(c) != std::string_view::npos || IsDigit(c) || c == '|';
}

// A row only of board characters with a piece on it; or a row whose first piece is a wall and
// most of which is board characters, so that a stray character inside a board is reported where
// it stands instead of ending the board.
bool IsBoardRow(std::string_view line)
{
    if (Blank(line))
        return false;
    const bool allBoard = std::all_of(line.begin(), line.end(), IsBoardCharacter);
    if (allBoard)
        return line.find_first_of(PIECES) != std::string_view::npos;
    const std::size_t first = line.find_first_not_of("-_ 0123456789");
    if (first == std::string_view::npos || line[first] != '#')
        return false;
    const auto board = std::count_if(line.begin(), line.end(), IsBoardCharacter);
    // At least two thirds must be board characters. "#  x  #" has 6 of 7, and 18 >= 14 makes it a
    // row; "#1 best level" has 4 of 13, and 12 < 26 leaves it as text.
    return 3 * board >= 2 * static_cast<long>(line.size());
}

// A row of floor only: inside a board, a row that crosses it without a wall.
bool IsFloorRow(std::string_view line)
{
    // Blank lines are excluded, so an empty line separates two boards while a line of dashes can
    // join the rows around it.
    return !Blank(line) && line.find_first_not_of("-_ 0123456789|") == std::string_view::npos;
}

// "Key: value", the key a word or a few, as notes write them.
std::optional<std::pair<std::string, std::string>> KeyLine(std::string_view line)
{
    const std::string_view text = Trim(line);
    const std::size_t colon = text.find(':');
    // An empty line has no colon, so the earlier tests stop before front() is called on empty
    // text. The limit of 32 characters helps to keep long sentences with a colon from passing as
    // keys.
    if (colon == 0 || colon == std::string_view::npos || colon > 32 ||
        !std::isalpha(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    const std::string_view key = text.substr(0, colon);
    if (!std::all_of(key.begin(), key.end(),
                     [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' ||
                                c == '-';
                     }))
        return std::nullopt;
    return std::make_pair(std::string(Trim(key)), std::string(Trim(text.substr(colon + 1))));
}

bool SameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

bool IsSolutionHeading(std::string_view line)
{
    const std::string_view text = Trim(line);
    return text.size() >= 8 && SameWord(text.substr(0, 8), "solution");
}

// What follows a heading's colon: "Solution (moves 9, pushes 2): uRRdL".
std::string HeadingMoves(std::string_view line)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return "";
    return std::string(Trim(line.substr(colon + 1)));
}

// The lines of one board: [begin, end) of the file's lines.
struct Block
{
    std::size_t begin;
    std::size_t end;
};

// Returns the boards in file order, none of them empty and none overlapping. The line after a
// block is never a board row, so at least one line lies between two blocks; TitleLine and
// ReadNotes work in that gap.
std::vector<Block> FindBoards(const std::vector<std::string>& lines)
{
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (!IsBoardRow(lines[i]))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && (IsBoardRow(lines[end]) || IsFloorRow(lines[end])))
            ++end;
        // Floor rows after the last piece are no part of the board.
        while (end > i + 1 && !IsBoardRow(lines[end - 1]))
            --end;
        blocks.push_back({i, end});
        i = end - 1;
    }
    return blocks;
}

// Tells whether the line above `line` looks like part of a solution. `from` is the end of the
// board before, so the test against it keeps the look back out of that board and the index from
// dropping below 0.
bool MovesContinue(const std::vector<std::string>& lines, std::size_t line, std::size_t from)
{
    return line > from && (IsSolutionHeading(lines[line - 1]) || MoveText::LooksLikeMoves(lines[line - 1]));
}

// The line just before a board that titles it, when there is one: not blank, no comment, no key
// other than "Title", and not the last line of a solution of the level before.
std::optional<std::size_t> TitleLine(const std::vector<std::string>& lines, const Block& block,
                                     std::size_t from)
{
    if (block.begin == from)
        return std::nullopt;
    const std::size_t line = block.begin - 1;
    const std::string& text = lines[line];
    if (Blank(text) || IsComment(text) || IsSolutionHeading(text))
        return std::nullopt;
    if (const auto key = KeyLine(text))
        return SameWord(key->first, "title") ? std::optional<std::size_t>(line) : std::nullopt;
    // A title may happen to look like moves. It is refused only when the line above is a heading
    // or looks like moves too; standing alone, it is taken as the title.
    if (MoveText::LooksLikeMoves(text) && MovesContinue(lines, line, from))
        return std::nullopt;
    return line;
}

// The rows of a board with counts unfolded and '|' breaking rows; `problem` says what is wrong
// (an unknown character, a board beyond the limits) and where.
std::vector<std::string> BoardRows(const std::vector<std::string>& lines, const Block& block,
                                   std::string& problem)
{
    std::vector<std::string> rows;
    long cells = 0;
    // Stops at the first problem, so the message names the earliest one. The rows read so far are
    // still returned, and an unknown character is never among them, as ClassicBoard requires.
    for (std::size_t l = block.begin; l < block.end && problem.empty(); ++l)
    {
        const int number = static_cast<int>(l) + 1;
        const std::string& line = lines[l];
        rows.emplace_back();
        std::size_t count = 0;
        for (std::size_t c = 0; c < line.size(); ++c)
        {
            const char at = line[c];
            if (IsDigit(at))
            {
                // Digits build the count from the left: "12#" goes 1, then 12. Capping it one
                // above the longest row stops a long run of digits from overflowing, yet still
                // leaves a count that the size test refuses.
                count = std::min<std::size_t>(count * 10 + static_cast<std::size_t>(at - '0'),
                                              LevelText::MAX_CELL + 1);
                continue;
            }
            if (at == '|')
            {
                rows.emplace_back();
                count = 0;
                continue;
            }
            if (BOARD_CHARACTERS.find(at) == std::string_view::npos)
            {
                const bool printable = std::isprint(static_cast<unsigned char>(at));
                problem = "line " + std::to_string(number) + ": " +
                          (printable ? std::string("\"") + at + "\"" : std::string("a character")) +
                          " at column " + std::to_string(c + 1) +
                          " is no board character (# @ + $ * . - _ or a space)";
                break;
            }
            // A character without a count stands once, and so does one with a count of 0.
            const std::size_t times = std::max<std::size_t>(count, 1);
            count = 0;
            // Tested before the cells are added, so neither a row nor the whole board grows past
            // its limit, whatever the count says.
            if (rows.back().size() + times > static_cast<std::size_t>(LevelText::MAX_CELL) ||
                cells + static_cast<long>(times) > LevelContents::MAX_CELLS)
            {
                problem = "line " + std::to_string(number) + ": the board is larger than a level may be (" +
                          std::to_string(LevelText::MAX_CELL) + " cells a row, " +
                          std::to_string(LevelContents::MAX_CELLS) + " in all)";
                break;
            }
            rows.back().append(times, FLOOR.find(at) != std::string_view::npos ? ' ' : at);
            cells += static_cast<long>(times);
        }
        if (rows.size() > static_cast<std::size_t>(LevelText::MAX_CELL) && problem.empty())
            problem = "line " + std::to_string(number) + ": the board has more rows than a level may (" +
                      std::to_string(LevelText::MAX_CELL) + ")";
    }
    // Trailing floor goes, so a row ends at its last piece and what follows counts as outside the
    // board. CleanLine did this for spaces, but not for '-' and '_' or for rows that end at a '|'.
    for (std::string& row : rows)
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
    return rows;
}

// A solution being gathered from the notes: its text, and the line it began on.
struct StoredSolution
{
    std::string text;
    int line;
};

// Sorts the lines from `begin` up to `end` into titles, notes and solutions. A title key found
// here replaces the title that Read took from the line before the board.
void ReadNotes(const std::vector<std::string>& lines, std::size_t begin, std::size_t end,
               CollectionLevel& level, std::vector<StoredSolution>& solutions)
{
    // True while the line before was part of the solution at the back of `solutions`, so that
    // further moves are added there. Blank lines, comments, keys and other notes close it.
    bool open = false;
    for (std::size_t l = begin; l < end; ++l)
    {
        const std::string& line = lines[l];
        const int number = static_cast<int>(l) + 1;
        if (Blank(line) || IsComment(line))
        {
            open = false;
            continue;
        }
        // Comes before the key test, since "Solution: uRR" would pass as a key too and end up
        // among the notes.
        if (IsSolutionHeading(line))
        {
            solutions.push_back({HeadingMoves(line), number});
            open = true;
            continue;
        }
        if (const auto key = KeyLine(line))
        {
            open = false;
            if (SameWord(key->first, "title"))
                level.title = key->second;
            else if (SameWord(key->first, "author"))
                level.author = key->second;
            else
                level.notes.push_back(std::string(Trim(line)));
            continue;
        }
        if (MoveText::LooksLikeMoves(line))
        {
            // Moves with no open solution start one of their own. Lines are joined without a gap:
            // "uRR" followed by "dL" is stored as "uRRdL".
            if (!open)
                solutions.push_back({"", number});
            solutions.back().text += line;
            open = true;
            continue;
        }
        open = false;
        level.notes.push_back(std::string(Trim(line)));
    }
}

void ReadHeader(const std::vector<std::string>& lines, std::size_t end, Collection& collection)
{
    std::string firstLine;
    for (std::size_t l = 0; l < end; ++l)
    {
        const std::string& line = lines[l];
        if (Blank(line) || IsComment(line))
            continue;
        if (const auto key = KeyLine(line))
        {
            // A "Collection" key wins over "Title" in either order, because it replaces a title
            // already set while "Title" only fills an empty one.
            if (SameWord(key->first, "collection") ||
                (SameWord(key->first, "title") && collection.title.empty()))
                collection.title = key->second;
            else if (SameWord(key->first, "author"))
                collection.author = key->second;
            collection.keys.push_back(*key);
        }
        else if (firstLine.empty())
            firstLine = std::string(Trim(line));
    }
    if (collection.title.empty())
        collection.title = firstLine;
}

void CheckSolutions(const ClassicBoard& board, const std::vector<StoredSolution>& stored,
                    CollectionLevel& level)
{
    for (std::size_t i = 0; i < stored.size(); ++i)
    {
        // A heading with no moves under it stores nothing.
        if (Trim(stored[i].text).empty())
            continue;
        ++level.solutionsStored;
        // The number is the place among the solutions gathered, with empty headings counted in, so
        // it can be higher than solutionsStored.
        const std::string which =
            "stored solution " + std::to_string(i + 1) + " (line " + std::to_string(stored[i].line) + ")";
        std::string problem;
        const std::optional<std::string> moves = MoveText::Expand(stored[i].text, problem);
        if (!moves)
        {
            level.solutionProblems.push_back(which + " cannot be read: " + problem);
            continue;
        }
        const ClassicBoard::Played played = board.Play(*moves);
        if (!played.solved)
        {
            level.solutionProblems.push_back(which + " does not solve the level: " + played.problem);
            continue;
        }
        // bestPushes begins at 0, which no count would undercut, so the first winner sets it
        // whatever its value. Winners of 12, 9 and 10 pushes leave it at 12, 9 and 9. The test
        // must run before the solution is added.
        if (level.solutions.empty() || played.pushes < level.bestPushes)
            level.bestPushes = played.pushes;
        level.solutions.push_back(played.solution);
    }
}

void MakeLevel(const std::vector<std::string>& lines, const Block& block, CollectionLevel& level,
               const std::vector<StoredSolution>& solutions)
{
    std::string problem;
    std::vector<std::string> rows = BoardRows(lines, block, problem);
    const ClassicBoard board(std::move(rows));
    level.width = board.Width();
    level.height = board.Height();
    level.crates = board.Crates();
    // The reason found first stands: each later check runs only while `problem` is empty.
    if (problem.empty() && board.Crates() + board.Goals() > LevelContents::MAX_PIECES)
        problem =
            "the board holds more than " + std::to_string(LevelContents::MAX_PIECES) + " crates and goals";
    if (problem.empty())
        problem = board.Problem().value_or("");
    if (!problem.empty())
    {
        level.problem = problem;
        return;
    }
    CheckSolutions(board, solutions, level);
    // Until the solver proves the fewest pushes, the best stored solution sets the stars; without
    // one the limits stay 0, which no classic level can reach (it needs a push to be won).
    const StarLimits stars = level.solutions.empty() ? StarLimits{} : StarLimits::For(level.bestPushes);
    level.text = board.LevelText(stars.star3, stars.star2, stars.star1);
    level.key = LevelKey::Of(board.Parsed());
}

} // namespace

Collection CollectionReader::Read(const std::string& text, const std::string& fallbackTitle)
{
    std::vector<std::string> lines;
    // The test is <= so that whatever follows the last line feed counts as a line, even when
    // empty; an empty text gives one empty line. At the end `start` becomes size + 1, which ends
    // the loop.
    for (std::size_t start = 0; start <= text.size();)
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(CleanLine(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    const std::vector<Block> blocks = FindBoards(lines);
    std::vector<std::optional<std::size_t>> titles;
    std::size_t from = 0;
    // Titles are found for all boards, even those beyond MAX_LEVELS, because the last level read
    // still needs to know where the next one starts.
    for (const Block& block : blocks)
    {
        titles.push_back(TitleLine(lines, block, from));
        from = block.end;
    }
    Collection collection;
    // Without boards the whole text is header, and titles[0] does not exist.
    ReadHeader(lines, blocks.empty() ? lines.size() : titles[0].value_or(blocks[0].begin), collection);
    if (collection.title.empty())
        collection.title = fallbackTitle;
    const std::size_t count = std::min(blocks.size(), static_cast<std::size_t>(MAX_LEVELS));
    if (count < blocks.size())
        collection.problem = "the file holds " + std::to_string(blocks.size()) + " boards; only the first " +
                             std::to_string(MAX_LEVELS) + " are read";
    collection.levels.resize(count);
    for (std::size_t k = 0; k < count; ++k)
    {
        CollectionLevel& level = collection.levels[k];
        level.number = static_cast<int>(k) + 1;
        level.line = static_cast<int>(blocks[k].begin) + 1;
        if (titles[k])
        {
            const std::string& line = lines[*titles[k]];
            const auto key = KeyLine(line);
            level.title = key ? key->second : std::string(Trim(line));
        }
        else if (blocks[k].begin > 0 && IsComment(lines[blocks[k].begin - 1]))
            level.title = CommentText(lines[blocks[k].begin - 1]);
        // The notes stop before the next level's title line. When a comment names the next board,
        // that comment lies inside this range, but ReadNotes skips comments.
        const std::size_t notesEnd =
            k + 1 < blocks.size() ? titles[k + 1].value_or(blocks[k + 1].begin) : lines.size();
        std::vector<StoredSolution> solutions;
        ReadNotes(lines, blocks[k].end, notesEnd, level, solutions);
        MakeLevel(lines, blocks[k], level, solutions);
    }
    return collection;
}

std::optional<Collection> CollectionReader::ReadFile(const std::filesystem::path& file, std::string& problem)
{
    std::optional<std::string> text = engine::FileText::Read(file, MAX_FILE_BYTES, problem);
    if (!text)
        return std::nullopt;
    return Read(*text, file.stem().string());
}

std::string CollectionReader::Name(const std::string& file, const CollectionLevel& level)
{
    std::string name = file + ": level " + std::to_string(level.number);
    if (!level.title.empty())
        name += " \"" + level.title + "\"";
    return name + " (line " + std::to_string(level.line) + ")";
}

std::string CollectionReader::Message(const std::string& file, const CollectionLevel& level,
                                      const std::string& problem)
{
    return Name(file, level) + ": " + problem;
}

} // namespace TileTool::Data
