// libFuzzer target: a collection file as players exchange them, or as a hostile hand may write
// one, read as the game reads it (CollectionReader), with what the reader promises held to:
// reading never fails as a whole, a refused level says why and makes no level, every level it
// makes reads back as a classic level of the single-file form with the same content key and is
// accepted by the solver's board (up to the size the solver handles), and a level's best pushes
// are those of the fewest-push solution it kept. Its limits (the file's size, the number of
// levels, a board's cells and pieces, a count in a move text) are reached by inputs as long as
// the run's -max_len allows.
#include "level/CollectionReader.h"
#include "level/LevelKey.h"
#include "level/LevelText.h"
#include "tools/solver/Board.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{

void Require(bool holds, const char* promise)
{
    if (!holds)
    {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

int PushesOf(const std::string& solution)
{
    int pushes = 0;
    for (char letter : solution)
        pushes += letter >= 'A' && letter <= 'Z';
    return pushes;
}

void Check(const TileTool::Data::CollectionLevel& level)
{
    if (!level.Playable())
    {
        Require(level.text.empty() && level.key.empty(), "a refused level makes no level");
        return;
    }
    const TileTool::Data::ParsedLevel parsed = TileTool::Data::LevelText::Parse(level.text);
    Require(parsed.data.rules == TileTool::Data::RuleSet::Classic,
            "a collection's level plays classic rules");
    Require(TileTool::Data::LevelKey::Of(parsed) == level.key, "its key is the key of the level it makes");
    try
    {
        Solver::Board::FromText(level.text);
    }
    catch (const std::invalid_argument& error)
    {
        // The solver keeps to boards of some thousands of cells and some dozens of goals (a classic
        // level has as many goals as crates); a larger one is refused, none other.
        const bool large = static_cast<long>(level.width + 4) * (level.height + 4) >= 8000 ||
                           static_cast<std::size_t>(level.crates) > Solver::MAX_SWITCHES;
        if (!large)
            std::fprintf(stderr, "%s\n", error.what());
        Require(large, "the solver's board takes every level of a size it handles that the reader makes");
    }
    int best = -1;
    for (const std::string& solution : level.solutions)
    {
        const int pushes = PushesOf(solution);
        best = best < 0 ? pushes : std::min(best, pushes);
    }
    Require(level.solutions.empty() ? level.bestPushes == 0 : level.bestPushes == best,
            "the best pushes are those of the best stored solution");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > TileTool::Data::CollectionReader::MAX_FILE_BYTES)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TileTool::Data::Collection collection = TileTool::Data::CollectionReader::Read(text, "fuzz");
    Require(collection.levels.size() <=
                static_cast<std::size_t>(TileTool::Data::CollectionReader::MAX_LEVELS),
            "no more levels than the reader reads");
    for (const TileTool::Data::CollectionLevel& level : collection.levels)
        Check(level);
    return 0;
}
