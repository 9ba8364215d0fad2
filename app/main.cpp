/*
 * Starts the program and decides what it runs. The first word picks a path: help and version
 * answer at once, a word without a dash is looked up in a table of commands, and anything else, no
 * words included, starts the desktop game. The solver's providers are installed before that
 * choice, so each path finds them in place. The returned status becomes the exit status, and 2
 * stands for a failure found here.
 */
#include "Commands.h"
#include "engine/core/ErrorText.h"
#include "engine/resources/TextResources.h"
#include "game/DeadlockProvider.h"
#include "game/HintProvider.h"
#include "game/ProofProvider.h"
#include "game/SolutionProvider.h"
#include "tools/aids/SolverDeadlocks.h"
#include "tools/aids/SolverHints.h"
#include "tools/aids/SolverProof.h"
#include "tools/aids/SolverSolutions.h"

#include <iostream>
#include <map>
#include <string>

namespace
{

// A raw string, printed as it stands, line breaks included: it starts right after the opening
// parenthesis, so no blank line comes first, and it ends with a line break, so Run adds none. The
// defaults it names (60 seconds, 512 megabytes, 20 seconds) are plain text tied to no constant, so
// a changed default has to be changed here too.
const char* USAGE = R"(Crate Switch: push coloured crates onto switches of their colour.

Usage:
  crateswitch [--data-dir DIR] [--levels-dir DIR [--two-file]] [--exit-after-frames N]
      Starts the game in a window. The mouse is your finger; Escape is the back key;
      arrow keys or W A S D steer; Z undoes, R restarts, Enter or Space answer a dialog.
      --exit-after-frames presents N frames and exits.
  crateswitch replay (--level N [--levels-dir DIR [--two-file]] | --share CODE) --moves MOVES
                     [--data-dir DIR] [--scheme swipe|pad]
      Plays level N (or the level of a share code) headless and prints where everything ended,
      as one line of JSON.
  crateswitch replay --collection FILE --level K --moves MOVES [--data-dir DIR] [--scheme swipe|pad]
      The same for level K of a collection file (1 is its first board), under its rules; MOVES as
      players write them: u d l r in either case, a count before a letter repeats it.
  crateswitch drive [--data-dir DIR] [--levels-dir DIR [--two-file]]
      Runs the whole game headless, reading commands from standard input.
  crateswitch share (--level N [--levels-dir DIR] | --file FILE)
      Prints the share code of a level: one line of text that holds it whole, for a chat or a
      link (the game opens it from the clipboard, or in the browser from .../#level=CODE).
  crateswitch solve (--level N [--levels-dir DIR] | --share CODE) [--max-seconds S]
                    [--max-megabytes M]
      Finds a solution with the fewest pushes, searching for at most S seconds (60 unless told)
      and keeping at most M megabytes of positions (512 unless told); a search that stops before
      it can tell says why ("gaveUp": "time" or "memory").
  crateswitch solve --collection FILE --level K [--max-seconds S] [--max-megabytes M]
      The same for level K of a collection file.
  crateswitch check-collection FILE
      Reads a collection file and prints a line for each level: its title, size and crates, whether
      it can be played (or why not) and which of its stored solutions solve it; fails (status 2)
      when any level is refused.
  crateswitch check-levels [--levels-dir DIR | --share CODE] [--max-seconds S]
      Proves every shipped level (or the level of a share code) solvable with sound star
      thresholds, searching each level for at most S seconds (20 unless told).
  crateswitch score-level (--level N [--levels-dir DIR] | --sketch FILE) [--max-seconds S]
      A level designer's reading of a board: fewest pushes, the solver's effort, the choices
      along the best line and whether each kind of special floor matters, as one line of JSON.
  crateswitch design (--level N [--levels-dir DIR] | --sketch FILE) [--steps N] [--seed N]
                     [--max-seconds S] [--max-nodes N] [--move KINDS] [--tidy]
      Tries N changes of a board (KINDS from crates,switches,player,walls), keeps those that
      leave it sound and no easier, with --tidy takes down the walls it does not need, and
      prints the result as a level file framed for the level screen, with its star limits.
  crateswitch export-art DIR [--icons-only | --contact-sheets]
      Paints the game's icon at every launcher size and takes the store screenshots into DIR
      (--icons-only: the icons alone, as the package ships them; --contact-sheets: sheets of
      every picture of the game instead, for a look by eye).
  crateswitch --version | --help

--data-dir keeps the settings file in DIR instead of the user's data folder.
--levels-dir reads level N from DIR/level_N.txt instead of the shipped levels.
--two-file reads level N in the two-file form: the map DIR/Level/level_N.txt and the info
  DIR/LevelInfo/level_N.json (star thresholds, camera and board origin).
)";

// The order of the steps matters: providers first, then the answers that need no game data, then
// the check for the data folder, and only then a command or the game.
int Run(const Arguments& args)
{
    // The level screen's hints come from the solver, within a second; so do its deadlock warnings.
    HintProvider::Install(std::make_shared<Solver::SolverHints>(1.0));
    DeadlockProvider::Install(std::make_shared<Solver::SolverDeadlocks>());
    // Solutions to watch come from the solver as well.
    SolutionProvider::Install(std::make_shared<Solver::SolverSolutions>());
    // So do the level editor's proofs, the level checker's own.
    ProofProvider::Install(std::make_shared<Solver::SolverProof>());
    // Has to come before the command table: "help" has no dash and is not in the table, so it
    // would be reported as unknown, while "--help" and "-h" would be passed on to the desktop
    // game.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help"))
    {
        std::cout << USAGE;
        return 0;
    }
    if (!args.empty() && args[0] == "--version")
    {
        std::cout << "crateswitch " << CRATESWITCH_VERSION << std::endl;
        return 0;
    }
    // Checked once here for the commands and the game alike. Help and version have returned by
    // now, so they work without the folder; an unknown command does not get that far and is told
    // about the folder instead.
    if (!engine::TextResources::FindRoot())
    {
        std::cerr << "crateswitch: the game's data folder is missing (looked for Level/ in";
        for (const auto& candidate : engine::TextResources::RootCandidates())
            std::cerr << " " << candidate.string();
        std::cerr << ")" << std::endl;
        return 2;
    }
    // All entries share one signature, so a command needs only a function of that shape and a line
    // here. The usage text is written separately and has to be kept in step by hand.
    const std::map<std::string, int (*)(const Arguments&)> commands = {
        {"replay", RunReplay},
        {"share", RunShare},
        {"drive", RunDrive},
        {"solve", RunSolve},
        {"check-levels", RunCheckLevels},
        {"check-collection", RunCheckCollection},
        {"score-level", RunScoreLevel},
        {"design", RunDesign},
        {"export-art", RunExportArt}};
    // The dash tells options from commands: "replay --level 3" is looked up, while "--data-dir
    // DIR" belongs to the game in its window.
    if (!args.empty() && !args[0].starts_with("-"))
    {
        auto command = commands.find(args[0]);
        if (command == commands.end())
        {
            std::cerr << "crateswitch: unknown command \"" << args[0] << "\" (see crateswitch --help)"
                      << std::endl;
            return 2;
        }
        // The command's own name is dropped: "replay --level 3" reaches RunReplay as "--level" and
        // "3". The list is not empty here, so begin() + 1 is a valid start.
        return command->second(Arguments(args.begin() + 1, args.end()));
    }
    // Here the list goes on whole, since its first word, if there is one, is an option and not a
    // name.
    return RunDesktop(args);
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing ends the program unexplained: what no command caught (memory running out as the
    // game starts) is one line and status 2.
    try
    {
        // Skips the program's own name. The list is built inside the try, so running out of memory
        // while copying the words is reported as well.
        return Run(Arguments(argv + 1, argv + argc));
    }
    catch (const std::exception& error)
    {
        std::cerr << "crateswitch: " << engine::ErrorText::Of(error) << std::endl;
        return 2;
    }
}
