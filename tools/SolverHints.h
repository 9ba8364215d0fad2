#pragma once

#include "game/HintProvider.h"
#include "tools/Board.h"
#include "tools/Position.h"

#include <memory>
#include <optional>
#include <string>

namespace Solver
{

struct LevelTables;

// Hints from the solver: a fewest-push search from the position in play, its first push. The board,
// its rules and its push distances are built once per level text and kept for the next hint.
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

    double maxSeconds;
    std::unique_ptr<LevelTables> level;
};

} // namespace Solver
