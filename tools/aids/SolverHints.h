#pragma once

#include "game/HintProvider.h"
#include "tools/solver/Board.h"
#include "tools/solver/Position.h"
#include "tools/solver/PushSearch.h"
#include "tools/solver/SearchLimits.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Solver
{

struct LevelTables;

// Hints from the solver: a fewest-push search from the position in play, its first push. The board,
// its rules and its push distances are built once per level text and kept for the next hint, and
// so is the solution: a player who follows the hints (or plays on along the solution) gets the
// next push at once, since the rest of a fewest-push solution is one from where it has got to.
// One instance serves one search at a time.
class SolverHints : public HintProvider
{
public:
    // `maxSeconds` bounds each search's wall-clock time.
    explicit SolverHints(double maxSeconds = 1.0);
    ~SolverHints() override;

    Hint NextPush(const BoardPosition& position) override;

    // The solver's position for a board in play on the level last prepared; nothing when a piece
    // stands where the solver's board has no room for it.
    std::optional<Position> ToPosition(const BoardPosition& position) const;

private:
    void Prepare(const std::string& levelText);
    // The position with the player's cell made the smallest of his region, as the search keeps it.
    Position Normalised(Position position) const;
    // Keeps the positions along `pushes` from `start`.
    void Remember(const Position& start, const std::vector<PushSearch::Step>& pushes);
    Hint HintAt(std::size_t index) const;

    double maxSeconds;
    std::unique_ptr<LevelTables> level;
    // The last solution: the position before each push, the won position last.
    std::vector<Position> along;
    std::vector<PushSearch::Step> pushes;
};

} // namespace Solver
