#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Solver
{

// The level tools of the crateswitch binary. `args` are the words after the command's name (a
// leading command name is skipped as well). Both print their answer on `out`; a bad argument or a
// level that cannot be read prints one line on `err` and returns 2.
//
// solve --level N [--levels-dir DIR] [--max-seconds S]
//   Level N from the shipped resource "Level/level_N" or from DIR/level_N.txt; prints one line of
//   JSON {"level":N,"solvable":true|false|null,"pushes":P|null,"moves":"...","nodes":K,"seconds":T,
//   "gaveUp":"time"|"memory"|null}. "solvable" is false only when every position was searched,
//   null when the search gave up first: "gaveUp" says whether its time (S, positive and finite,
//   60 s unless told) or its memory ran out. Returns 0 whenever the search ran.
int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// check-levels [--levels-dir DIR] [--max-seconds S]
//   Checks every shipped level (LevelChecker) and prints a table; returns 1 when any level fails,
//   0 otherwise. S bounds each level's search (default 20 s).
int RunCheckLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Solver
