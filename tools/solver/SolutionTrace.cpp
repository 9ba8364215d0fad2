/*
 * Replays a string of moves on the push rules and records each push with its path and the number
 * of pushes that were open at that moment. Of carries one Position from letter to letter: a walk
 * changes only the player's cell, while a push replaces the whole position with the outcome's.
 * Choices tries the pushes of a given position without changing it.
 */
#include "tools/solver/SolutionTrace.h"

#include "engine/tiles/Direction.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Solver
{

namespace
{

int CrateIndexAt(const Position& position, int cell)
{
    for (std::size_t i = 0; i < position.crates.size(); ++i)
        if (Position::CellOf(position.crates[i]) == cell)
            return static_cast<int>(i);
    return -1;
}

} // namespace

int SolutionTrace::Choices(const PushRules& rules, const Position& position)
{
    const Board& board = rules.GetBoard();
    std::vector<std::int16_t> occupancy;
    std::vector<std::uint64_t> region;
    rules.FillOccupancy(position, occupancy);
    rules.Reach(position, region);
    PushRules::Outcome outcome;
    int choices = 0;
    for (std::size_t i = 0; i < position.crates.size(); ++i)
        for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
        {
            // The player pushes from the cell opposite the direction, so a push counts only if his
            // region holds that cell; a crate he can push from two sides can count twice.
            const int behind = board.Step(Position::CellOf(position.crates[i]), Opposite(direction));
            if (!PushRules::InRegion(region, behind))
                continue;
            rules.Push(position, occupancy, static_cast<int>(i), direction, outcome);
            choices += outcome.kind == PushRules::Kind::Moved;
        }
    return choices;
}

std::vector<SolutionTrace::Push> SolutionTrace::Of(const PushRules& rules, const std::string& moves)
{
    const Board& board = rules.GetBoard();
    Position position = rules.Start();
    std::vector<std::int16_t> occupancy;
    std::vector<Push> pushes;
    PushRules::Outcome outcome;
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        const auto direction = engine::DirectionOfLetter(moves[i]);
        // Moves are counted from 1 in the message, so a bad first letter is reported as move 1.
        auto refuse = [&](const std::string& why)
        { return std::invalid_argument("move " + std::to_string(i + 1) + " ('" + moves[i] + "') " + why); };
        if (!direction)
            throw refuse("is no move letter");
        const int dir = static_cast<int>(*direction);
        const int next = board.Step(position.player, dir);
        rules.FillOccupancy(position, occupancy);
        // The case of the letter decides between walk and push: "rrU" is two walks and one
        // recorded push. The cast is needed because isupper is undefined for negative char values.
        if (!std::isupper(static_cast<unsigned char>(moves[i])))
        {
            if (!rules.PlayerCanEnter(position, occupancy, next))
                throw refuse("walks into something");
            position.player = next;
            continue;
        }
        const int crate = CrateIndexAt(position, next);
        if (crate < 0)
            throw refuse("pushes no free crate");
        // Choices must see the position before the push, since position is overwritten below.
        Push push{next, dir, {}, Choices(rules, position)};
        rules.Push(position, occupancy, crate, dir, outcome);
        if (outcome.kind != PushRules::Kind::Moved)
            throw refuse("is a push the rules refuse or cannot time");
        push.path = outcome.path;
        pushes.push_back(std::move(push));
        position = outcome.next;
    }
    return pushes;
}

} // namespace Solver
