#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Solver
{

// The level tools of the crateswitch binary. `args` are the words after the command's name (a
// leading command name is skipped as well). Each prints its answer on `out`; a bad argument or a
// level that cannot be read prints one line on `err` and returns 2.
//
// share (--level N [--levels-dir DIR] | --file FILE)
//   Prints the share code of level N (the shipped resource or DIR/level_N.txt) or of a level file
//   of the single-file form (TileTool::Share::ShareCode), one line.
int RunShareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// solve (--level N [--levels-dir DIR | --collection FILE] | --share CODE) [--max-seconds S]
//       [--max-megabytes M]
//   Level N from the shipped resource "Level/level_N", from DIR/level_N.txt or the Nth board of a
//   collection file (CollectionReader; a refused one is an error naming why), or the level of a
//   share code, under its rules; prints one line of JSON {"level":N (null for a code),
//   "solvable":true|false|null,"pushes":P|null,"moves":"...","nodes":K,"seconds":T,
//   "gaveUp":"time"|"memory"|null}. "solvable" is false only when every
//   position was searched, null when the search gave up first: "gaveUp" says whether its time (S,
//   positive and finite, 60 s unless told) or its memory (M megabytes of kept positions, 512 unless
//   told: SearchLimits) ran out. Returns 0 whenever the search ran.
int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// check-levels [--levels-dir DIR | --share CODE] [--max-seconds S]
//   Checks every shipped level (LevelChecker) and prints a table; returns 1 when any level fails,
//   2 when memory ran out before every level was checked, 0 otherwise. S bounds each level's
//   search (default 20 s). With --share, checks the code's level alone, as a player's level (the
//   table's level column says "share").
int RunCheckLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// score-level (--level N [--levels-dir DIR] | --sketch FILE) [--max-seconds S]
//   A designer's reading of a level or of a sketch (LevelSketch: a level text or its rows alone):
//   one line of JSON {"solvable","pushes","nodes","seconds","branching","widestChoice", then for
//   "ice", "arrows" and "holes" null when the board has none, else {"uses":U,"without":W} (W the
//   fewest pushes with that floor laid plain, "unsolvable" or "unknown"), "everyFloorMatters"}.
//   S bounds each of its solves (default 60 s).
int RunScoreLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// design (--level N [--levels-dir DIR] | --sketch FILE) [--steps N] [--seed N] [--max-seconds S]
//        [--max-nodes N] [--move KINDS] [--tidy]
//   Proposes a harder board from a sound one (LevelDesigner: N changes tried, 0 by default, from the
//   random seed N, each solve within S seconds (default 5) and N nodes; KINDS, separated by commas,
//   from crates, switches, player and walls, all by default) and prints it as a level text framed
//   for the level screen with the star limits of its fewest pushes; --tidy then takes down the inner
//   walls the puzzle does not need (LevelDesigner::Tidy). With --steps 0 it frames the board as it
//   is.
int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Solver
