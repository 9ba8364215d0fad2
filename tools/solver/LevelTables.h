#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/PushDistances.h"
#include "tools/solver/PushRules.h"

#include <string>

namespace Solver
{

// One level's solver board with its push rules and relaxed push distances, built together from the
// level's text, for the aids that judge positions of the level in play (hints, deadlock warnings).
// Throws as Board::FromText does for a board the solver cannot model. The rules and distances refer
// to the board, so the tables stay where they were made.
struct LevelTables
{
    explicit LevelTables(const std::string& levelText);
    LevelTables(const LevelTables&) = delete;
    LevelTables& operator=(const LevelTables&) = delete;

    std::string text;
    Board board;
    PushRules rules;
    PushDistances distances;
};

} // namespace Solver
