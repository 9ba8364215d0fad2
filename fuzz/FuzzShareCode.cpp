// libFuzzer target: a text pasted or typed where a share code goes, of any length and content. The
// reader either refuses it with ShareCode::Error or gives a level text that the level reader and
// the solver's board read, whose code reads back as the same level. An input that is a level
// text itself is made into a code, which must read back as the same board and header, and into
// the editor's draft, which either refuses it with LevelDraft::Error (too large to draw) or holds
// its board, rules and names and is made again from its own text. A broken rule aborts, so
// libFuzzer reports the input.
#include "level/LevelKey.h"
#include "level/LevelText.h"
#include "level/draft/LevelDraft.h"
#include "level/share/ShareCode.h"
#include "tools/solver/Board.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{

using TileTool::Data::LevelFormatError;
using TileTool::Data::LevelKey;
using TileTool::Data::LevelText;
using TileTool::Draft::LevelDraft;
using TileTool::Share::ShareCode;

void Require(bool holds, const char* rule)
{
    if (!holds)
    {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

// The header's values as text, with the title and the author, which ToString leaves out.
std::string HeaderOf(const TileTool::Data::ParsedLevel& level)
{
    return level.data.ToString() + TileTool::Data::RuleSetName(level.data.rules) + "|" + level.data.title +
           "|" + level.data.author;
}

void ReadAsCode(const std::string& input)
{
    std::string levelText;
    try
    {
        levelText = ShareCode::Read(input);
    }
    catch (const ShareCode::Error&)
    {
        return;
    }
    const auto level = LevelText::Parse(levelText);
    const std::string code = ShareCode::Of(level);
    const auto again = LevelText::Parse(ShareCode::Read(code));
    Require(LevelKey::NormalForm(again) == LevelKey::NormalForm(level),
            "a code read makes a code of its board");
    Require(HeaderOf(again) == HeaderOf(level), "a code read makes a code of its header");
    try
    {
        Solver::Board::FromText(levelText);
    }
    catch (const std::exception&)
    {
        // A board the solver refuses (no player, say) is a level the game says is broken.
    }
}

void MakeDraft(const std::string& input, const TileTool::Data::ParsedLevel& level)
{
    std::optional<LevelDraft> draft;
    try
    {
        draft = LevelDraft::FromText(input);
    }
    catch (const LevelDraft::Error&)
    {
        return; // too large to draw
    }
    const std::string text = draft->Text(std::nullopt);
    const auto drawn = LevelText::Parse(text);
    Require(LevelKey::NormalForm(drawn) == LevelKey::NormalForm(level), "a draft holds its level's board");
    Require(drawn.data.title == level.data.title && drawn.data.author == level.data.author,
            "a draft holds its level's names");
    Require(LevelDraft::FromText(text) == *draft, "a draft is made again from its own text");
}

void MakeCode(const std::string& input)
{
    TileTool::Data::ParsedLevel level;
    try
    {
        level = LevelText::Parse(input);
    }
    catch (const LevelFormatError&)
    {
        return;
    }
    MakeDraft(input, level);
    std::string code;
    try
    {
        code = ShareCode::Of(level);
    }
    catch (const ShareCode::Error&)
    {
        return; // too big for a code
    }
    const auto read = LevelText::Parse(ShareCode::Read(code));
    Require(LevelKey::NormalForm(read) == LevelKey::NormalForm(level), "a level's code holds its board");
    Require(HeaderOf(read) == HeaderOf(level), "a level's code holds its header");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    ReadAsCode(input);
    MakeCode(input);
    return 0;
}
