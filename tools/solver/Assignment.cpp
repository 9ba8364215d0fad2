#include "tools/solver/Assignment.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Solver
{

namespace
{

constexpr Assignment::Cost INFINITE = std::numeric_limits<Assignment::Cost>::max() / 4;

} // namespace

template <class CostOf> void Assignment::Augment(int row, const CostOf& costOf, State& state) const
{
    auto& [u, v, rowOfColumn] = state;
    minimum.assign(n + 1, INFINITE);
    way.assign(n + 1, 0);
    used.assign(n + 1, 0);
    rowOfColumn[0] = row;
    int column = 0;
    // Dijkstra over reduced costs, which stay non-negative: grow the tree of tight edges from
    // `row` until it reaches a free column, raising and lowering the potentials as it goes.
    do
    {
        used[column] = 1;
        const int from = rowOfColumn[column];
        Cost delta = INFINITE;
        int next = 0;
        for (int j = 1; j <= n; ++j)
        {
            if (used[j])
                continue;
            const Cost reduced = costOf(from - 1, j - 1) - u[from] - v[j];
            if (reduced < minimum[j])
            {
                minimum[j] = reduced;
                way[j] = column;
            }
            if (minimum[j] < delta)
            {
                delta = minimum[j];
                next = j;
            }
        }
        for (int j = 0; j <= n; ++j)
        {
            if (used[j])
            {
                u[rowOfColumn[j]] += delta;
                v[j] -= delta;
            }
            else
                minimum[j] -= delta;
        }
        column = next;
    } while (rowOfColumn[column] != 0);
    // Flip the path's edges.
    do
    {
        const int previous = way[column];
        rowOfColumn[column] = rowOfColumn[previous];
        column = previous;
    } while (column != 0);
}

Assignment::Cost Assignment::Solve(int size, const Cost* matrix)
{
    n = size;
    costs.assign(matrix, matrix + static_cast<std::size_t>(n) * n);
    solved.u.assign(n + 1, 0);
    solved.v.assign(n + 1, 0);
    solved.rowOfColumn.assign(n + 1, 0);
    auto costOf = [&](int i, int j) { return costs[static_cast<std::size_t>(i) * n + j]; };
    for (int row = 1; row <= n; ++row)
        Augment(row, costOf, solved);
    Cost total = 0;
    for (int j = 1; j <= n; ++j)
        total += costOf(solved.rowOfColumn[j] - 1, j - 1);
    return total;
}

Assignment::Cost Assignment::Cheapest(int n, const Cost* costs)
{
    constexpr int SUBSETS_UP_TO = 4;
    if (n > SUBSETS_UP_TO)
        return Assignment().Solve(n, costs);
    // best[mask]: the cheapest way to give the first popcount(mask) rows the columns in mask.
    Cost best[1 << SUBSETS_UP_TO];
    best[0] = 0;
    for (int mask = 1; mask < (1 << n); ++mask)
    {
        const int row = std::popcount(static_cast<unsigned>(mask)) - 1;
        best[mask] = INFINITE;
        for (int column = 0; column < n; ++column)
            if (mask >> column & 1)
                best[mask] = std::min(best[mask], best[mask ^ (1 << column)] + costs[row * n + column]);
    }
    return best[(1 << n) - 1];
}

Assignment::Cost Assignment::WithRow(int row, const Cost* rowCosts) const
{
    trial.u = solved.u;
    trial.v = solved.v;
    trial.rowOfColumn = solved.rowOfColumn;
    const int changed = row + 1;
    // Free the row's column. Every v is at most 0 and every cost at least 0, so a potential of 0
    // keeps the new row feasible; the other rows keep their tight, feasible potentials.
    *std::find(trial.rowOfColumn.begin() + 1, trial.rowOfColumn.end(), changed) = 0;
    trial.u[changed] = 0;
    auto costOf = [&](int i, int j)
    { return i == row ? rowCosts[j] : costs[static_cast<std::size_t>(i) * n + j]; };
    Augment(changed, costOf, trial);
    Cost total = 0;
    for (int j = 1; j <= n; ++j)
        total += costOf(trial.rowOfColumn[j] - 1, j - 1);
    return total;
}

} // namespace Solver
