#include "tools/SolverHints.h"

#include "tools/PushDistances.h"
#include "tools/PushRules.h"
#include "tools/PushSearch.h"

#include <algorithm>
#include <exception>

namespace Solver
{

struct SolverHints::Level
{
    std::string text;
    Board board;
    PushRules rules;
    PushDistances distances;

    Level(const std::string& levelText, Board built)
        : text(levelText), board(std::move(built)), rules(board), distances(board)
    {
    }
};

SolverHints::SolverHints(double maxSeconds) : maxSeconds(maxSeconds) {}

SolverHints::~SolverHints() = default;

void SolverHints::Prepare(const std::string& levelText)
{
    if (level && level->text == levelText)
        return;
    level.reset();
    level = std::make_unique<Level>(levelText, Board::FromText(levelText));
}

std::optional<Position> SolverHints::ToPosition(const BoardPosition& position) const
{
    if (!level)
        return std::nullopt;
    const Board& board = level->board;
    auto cellOf = [&](engine::Cell cell) -> std::optional<int>
    {
        const int x = cell.x - (board.MinX() - 2), y = cell.y - (board.MinY() - 2);
        if (x <= 0 || y <= 0 || x >= board.Width() - 1 || y >= board.Height() - 1)
            return std::nullopt;
        return y * board.Width() + x;
    };
    Position result;
    const std::optional<int> player = cellOf(position.player);
    if (!player)
        return std::nullopt;
    result.player = *player;
    for (const BoardPosition::CratePlace& crate : position.crates)
    {
        const std::optional<int> cell = cellOf(crate.cell);
        const int colour = Board::ColourOfCrate(crate.code);
        if (!cell || colour == NO_COLOUR)
            return std::nullopt;
        switch (crate.state)
        {
        case BoardPosition::CrateState::Free:
            result.crates.push_back(Position::Pack(*cell, colour));
            break;
        case BoardPosition::CrateState::Locked:
            if (const int index = board.At(*cell).switchIndex; index >= 0)
                result.locked |= std::uint64_t{1} << index;
            break;
        case BoardPosition::CrateState::Fallen:
            if (const int index = board.At(*cell).holeIndex; index >= 0)
                result.filled |= std::uint64_t{1} << index;
            break;
        }
    }
    std::sort(result.crates.begin(), result.crates.end());
    return result;
}

Hint SolverHints::NextPush(const BoardPosition& position)
{
    Hint hint;
    try
    {
        Prepare(position.levelText);
        const std::optional<Position> start = ToPosition(position);
        if (!start)
            return hint;
        PushSearch search(level->rules, level->distances);
        const PushSearch::Outcome outcome = search.Run(Deadline(maxSeconds), *start);
        if (!outcome.found)
        {
            if (outcome.exhausted)
                hint.kind = Hint::Kind::Unsolvable;
            return hint;
        }
        if (outcome.pushes.empty())
            return hint;
        const PushSearch::Step& first = outcome.pushes.front();
        hint.kind = Hint::Kind::Push;
        hint.crate = {level->board.GridX(first.crateCell), level->board.GridY(first.crateCell)};
        hint.direction = engine::DIRECTIONS[first.direction];
        hint.pushesLeft = static_cast<int>(outcome.pushes.size());
    }
    catch (const std::exception&)
    {
        // A board the solver cannot model gets no hint; the game plays on as ever.
        level.reset();
        hint = Hint{};
    }
    return hint;
}

} // namespace Solver
