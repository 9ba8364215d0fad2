#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Plays a move string (u d l r walk, U D L R push) with the solver's own rules, as the game would
// take it move by move, and tells whether it ends won with `pushes` pushes; walks must only cross
// free cells.
inline ::testing::AssertionResult PlaysToAWin(const std::string& levelText, const std::string& moves,
                                              int pushes)
{
    const Solver::Board board = Solver::Board::FromText(levelText);
    const Solver::PushRules rules(board);
    Solver::Position position = rules.Start();
    std::vector<std::int16_t> occupancy;
    Solver::PushRules::Outcome outcome;
    int counted = 0;
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        const char move = moves[i];
        const auto walk = std::string("udlr").find(move);
        const auto push = std::string("UDLR").find(move);
        const int direction = static_cast<int>(walk != std::string::npos ? walk : push);
        if (walk == std::string::npos && push == std::string::npos)
            return ::testing::AssertionFailure() << "unknown move '" << move << "'";
        rules.FillOccupancy(position, occupancy);
        const int next = board.Step(position.player, direction);
        if (walk != std::string::npos)
        {
            if (!rules.PlayerCanEnter(position, occupancy, next))
                return ::testing::AssertionFailure() << "move " << i << " walks into a blocked cell";
            position.player = next;
            continue;
        }
        if (occupancy[next] < 0)
            return ::testing::AssertionFailure() << "move " << i << " pushes no free crate";
        rules.Push(position, occupancy, occupancy[next], direction, outcome);
        if (outcome.kind != Solver::PushRules::Kind::Moved)
            return ::testing::AssertionFailure() << "move " << i << " is a push the rules refuse";
        position = outcome.next;
        ++counted;
    }
    if (!rules.IsWon(position))
        return ::testing::AssertionFailure() << "the moves do not win";
    if (counted != pushes)
        return ::testing::AssertionFailure() << counted << " pushes instead of " << pushes;
    return ::testing::AssertionSuccess();
}
