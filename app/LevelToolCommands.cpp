/*
 * Forwards five of the program's commands to the solver's own functions, handing each the words
 * after the command name and both standard streams; the status that comes back is returned
 * unchanged.
 */
#include "Commands.h"
#include "tools/levels/LevelCommands.h"

#include <iostream>

int RunShare(const Arguments& args)
{
    return Solver::RunShareCommand(args, std::cout, std::cerr);
}

int RunSolve(const Arguments& args)
{
    return Solver::RunSolveCommand(args, std::cout, std::cerr);
}

int RunCheckLevels(const Arguments& args)
{
    return Solver::RunCheckLevelsCommand(args, std::cout, std::cerr);
}

int RunScoreLevel(const Arguments& args)
{
    return Solver::RunScoreLevelCommand(args, std::cout, std::cerr);
}

int RunDesign(const Arguments& args)
{
    return Solver::RunDesignCommand(args, std::cout, std::cerr);
}
