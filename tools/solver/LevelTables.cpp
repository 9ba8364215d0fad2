/*
 * Parses the level text into `board` first, since the rules and distances are built from it.
 */
#include "tools/solver/LevelTables.h"

namespace Solver
{

LevelTables::LevelTables(const std::string& levelText)
    : text(levelText), board(Board::FromText(levelText)), rules(board), distances(board)
{
}

} // namespace Solver
