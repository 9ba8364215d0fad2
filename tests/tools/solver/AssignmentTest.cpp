// The Hungarian method against every permutation, and its one-row repair against solving afresh.
#include "tools/solver/Assignment.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace
{

using Cost = Solver::Assignment::Cost;

// Tries all n! pairings as the reference, at most 5040 for the n up to 7 used here. For n = 2 it
// compares costs[0] + costs[3] with costs[1] + costs[2].
Cost Cheapest(int n, const std::vector<Cost>& costs)
{
    std::vector<int> columns(n);
    // next_permutation returns false on wrapping round to sorted order, so the loop sees every
    // permutation only if it starts sorted.
    std::iota(columns.begin(), columns.end(), 0);
    // Stands for no total yet, which works only while costs are not negative.
    Cost best = -1;
    do
    {
        Cost total = 0;
        for (int i = 0; i < n; ++i)
            total += costs[i * n + columns[i]];
        best = best < 0 ? total : std::min(best, total);
    } while (std::next_permutation(columns.begin(), columns.end()));
    return best;
}

// Small costs with many ties and some BIG entries, the shape push distances take.
std::vector<Cost> RandomCosts(int n, std::uint64_t& state)
{
    std::vector<Cost> costs(static_cast<std::size_t>(n) * n);
    for (Cost& cost : costs)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top six bits give 0 to 63: 0 to 5 become BIG, about one entry in eleven, and the
        // rest fold into 0 to 8, so 63 becomes 0.
        const int roll = static_cast<int>(state >> 58);
        cost = roll < 6 ? Solver::Assignment::BIG : roll % 9;
    }
    return costs;
}

TEST(Assignment, FindsTheCheapestPermutationAndRepairsOneRowAsIfSolvedAfresh)
{
    std::uint64_t state = 7;
    for (int n = 1; n <= 7; ++n)
        for (int trial = 0; trial < 40; ++trial)
        {
            const std::vector<Cost> costs = RandomCosts(n, state);
            Solver::Assignment assignment;
            ASSERT_EQ(assignment.Solve(n, costs.data()), Cheapest(n, costs)) << n << " " << trial;

            std::vector<Cost> changed = costs;
            const std::vector<Cost> row = RandomCosts(n, state);
            // With 40 trials and at most 7 rows, every row gets its turn.
            const int at = trial % n;
            std::copy(row.begin(), row.begin() + n, changed.begin() + at * n);
            EXPECT_EQ(assignment.WithRow(at, row.data()), Cheapest(n, changed)) << n << " " << trial;
            EXPECT_EQ(assignment.WithRow(at, costs.data() + at * n), Cheapest(n, costs))
                << "the kept solution stays as it was";
        }
}

TEST(Assignment, AnEmptyProblemCostsNothing)
{
    Solver::Assignment assignment;
    // With n = 0 there is no cost to read, hence the null pointer.
    EXPECT_EQ(assignment.Solve(0, nullptr), 0);
}

} // namespace
