#pragma once

#include <cstdint>
#include <vector>

namespace Solver
{

// The cheapest way to give every row of a square cost matrix a column of its own: the Hungarian
// method in its shortest-augmenting-path form, O(n³). The solution is kept with its dual
// potentials, which stay feasible for every other row when one row's costs change; so the
// cheapest total with one row replaced takes a single augmenting path, O(n²), from the row set
// free. Costs are whole numbers from 0 to BIG; a total of BIG or more means no assignment avoids
// a BIG entry.
class Assignment
{
public:
    using Cost = std::int64_t;
    static constexpr Cost BIG = Cost{1} << 32;

    // Solves the n x n problem of `costs` (row-major, n * n entries) and keeps it.
    Cost Solve(int n, const Cost* costs);
    // Keeps no problem (an empty one).
    void Clear() { n = 0; }
    // The cheapest total of a problem that is not kept: small ones by every subset of columns.
    static Cost Cheapest(int n, const Cost* costs);
    // The cheapest total of the kept problem with row `row`'s costs replaced by `rowCosts`
    // (n entries); the kept solution stays as it is.
    Cost WithRow(int row, const Cost* rowCosts) const;

    int Size() const { return n; }
    const Cost* Row(int row) const { return &costs[static_cast<std::size_t>(row) * n]; }

private:
    // Potentials and matching, 1-based, column 0 the augmenting path's virtual root.
    struct State
    {
        std::vector<Cost> u, v;
        std::vector<int> rowOfColumn;
    };
    // Finds the shortest augmenting path from free row `row` and applies it.
    template <class CostOf> void Augment(int row, const CostOf& costOf, State& state) const;

    int n = 0;
    std::vector<Cost> costs;
    State solved;
    mutable State trial;
    mutable std::vector<Cost> minimum;
    mutable std::vector<int> way;
    mutable std::vector<char> used;
};

} // namespace Solver
