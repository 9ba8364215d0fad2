/*
 * Rates a level by solving it, solving it again for each special floor kind it has with that kind
 * taken out, then walking the best line push by push. Rate drives this and returns early when the
 * first solve gives no push count. Matters and EveryFloorMatters only judge the stored numbers and
 * solve nothing.
 */
#include "tools/levels/LevelScorer.h"

#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/SolutionTrace.h"

#include <algorithm>

namespace Solver
{

bool LevelScorer::Floor::Matters(int pushes) const
{
    // An absent kind counts as mattering, so it cannot fail the check in EveryFloorMatters.
    // Comparing with false keeps an empty solvableWithout, a search that ran out of time, from
    // passing as proof. With 12 pushes on the full level, 15 without the floor matters and 12 does
    // not.
    return !present || solvableWithout == false || (pushesWithout && *pushesWithout != pushes);
}

bool LevelScorer::Score::EveryFloorMatters() const
{
    return result.pushes && std::all_of(floors.begin(), floors.end(),
                                        [&](const Floor& floor) { return floor.Matters(*result.pushes); });
}

std::array<LevelScorer::Floor, FLOOR_KINDS.size()> LevelScorer::Floors(const std::string& levelText,
                                                                       double maxSeconds)
{
    const Board board = Board::FromText(levelText);
    std::array<Floor, FLOOR_KINDS.size()> floors{};
    for (std::size_t k = 0; k < FLOOR_KINDS.size(); ++k)
    {
        Floor& floor = floors[k];
        floor.kind = FLOOR_KINDS[k];
        floor.present = SpecialFloors::BoardHas(board, floor.kind);
        if (!floor.present)
            continue;
        const Result without = Solve(SpecialFloors::WithPlainFloor(levelText, floor.kind), maxSeconds);
        floor.solvableWithout = without.Solvable();
        floor.pushesWithout = without.pushes;
    }
    return floors;
}

LevelScorer::Score LevelScorer::Rate(const std::string& levelText, double maxSeconds)
{
    Score score;
    score.result = Solve(levelText, maxSeconds);
    if (!score.result.pushes)
        return score;
    score.floors = Floors(levelText, maxSeconds);

    const Board board = Board::FromText(levelText);
    const PushRules rules(board);
    const auto trace = SolutionTrace::Of(rules, score.result.moves);
    long offered = 0;
    for (const auto& push : trace)
    {
        offered += push.choices;
        score.widestChoice = std::max(score.widestChoice, push.choices);
        // A push adds at most 1 per kind, however many such cells its crate crosses.
        for (Floor& floor : score.floors)
            floor.uses +=
                std::any_of(push.path.begin(), push.path.end(),
                            [&](int cell) { return SpecialFloors::CellHas(board.At(cell), floor.kind); });
    }
    // Choices of 3, 1 and 2 give 6 / 3 = 2.0; an empty trace leaves 0 instead of dividing by zero.
    if (!trace.empty())
        score.branching = static_cast<double>(offered) / static_cast<double>(trace.size());
    return score;
}

} // namespace Solver
