#include "Commands.h"

#include <iostream>

int RunDrive(const Arguments&)
{
    std::cerr << "crateswitch drive: not available in this build" << std::endl;
    return 2;
}
