#include "Commands.h"

#include <iostream>

// Until the level tools land, these say so instead of pretending.
int RunSolve(const Arguments&)
{
    std::cerr << "crateswitch solve: not available in this build" << std::endl;
    return 2;
}

int RunCheckLevels(const Arguments&)
{
    std::cerr << "crateswitch check-levels: not available in this build" << std::endl;
    return 2;
}
