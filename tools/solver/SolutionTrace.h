#pragma once

#include "tools/solver/PushRules.h"

#include <string>
#include <vector>

namespace Solver
{

// A solution played again on the push rules, push by push: which crate went which way, every cell
// it then entered (sliding, riding, falling) and how many pushes the player could have made
// instead at that moment. A designer reads a level's best line by it.
class SolutionTrace
{
public:
    struct Push
    {
        int crateCell = 0; // where the crate stood before the push
        int direction = NO_DIRECTION;
        std::vector<int> path; // the cells it entered, the last where it rests or fell
        int choices = 0;       // pushes the position offered, this one included
    };

    // Plays `moves` (replay notation: u d l r walk, U D L R push) from the level's start. Throws
    // std::invalid_argument at the first move the rules do not allow.
    static std::vector<Push> Of(const PushRules& rules, const std::string& moves);

    // Pushes the rules would carry out from `position` with the player where he stands in it.
    static int Choices(const PushRules& rules, const Position& position);
};

} // namespace Solver
