/*
 * Bounds the pushes left by splitting a position into one matching problem per colour and adding
 * up their cheapest totals. Gather sorts out which crates and switches take part and rejects
 * positions that are dead at once; Solve then fills a square cost matrix and matches it. Of does
 * this from scratch, while Child reuses the matchings of the position last given to Parent where
 * it can. Both work in `child`, so calling Of leaves the parent's matchings intact.
 */
#include "tools/solver/PushBound.h"

#include <algorithm>

namespace Solver
{

PushBound::PushBound(const PushDistances& distances) : distances(distances), board(distances.GetBoard()) {}

// Rows keep the order of the position's sorted crates and columns that of the switch indices, so
// Child can compare them directly with the parent's. On false the problems may be half filled and
// must not be solved.
bool PushBound::Gather(const Position& position, const std::vector<std::int16_t>& occupancy,
                       std::array<Problem, COLOUR_COUNT>& problems) const
{
    for (Problem& problem : problems)
    {
        problem.player = position.player;
        problem.rows.clear();
        problem.columns.clear();
    }
    const bool classic = board.Classic();
    const auto& switches = board.SwitchCells();
    switchTaken.assign(switches.size(), 0);
    distances.FrozenCrates(position, occupancy, frozen);
    for (std::size_t i = 0; i < position.crates.size(); ++i)
    {
        const int cell = Position::CellOf(position.crates[i]),
                  colour = Position::ColourOf(position.crates[i]);
        const Board::Cell& here = board.At(cell);
        if (!frozen[i])
        {
            problems[colour].rows.push_back(cell);
            continue;
        }
        // Our own rules: a frozen crate is no help, and the switch it stands on (another colour's,
        // or its own uncounted from the start) is lost. Classic: it must already stand on its own.
        if (classic && here.switchColour == colour)
            switchTaken[here.switchIndex] = 1;
        else if (classic || here.switchIndex >= 0)
            return false;
    }
    for (std::size_t s = 0; s < switches.size(); ++s)
    {
        const bool open = classic ? !switchTaken[s] : !(position.locked >> s & 1);
        if (open)
            problems[board.At(switches[s]).switchColour].columns.push_back(static_cast<int>(s));
    }
    // The side that must be matched in full may not be the larger. Three movable crates for two
    // open switches are dead under classic rules but leave one spare under ours; two crates for
    // three switches are the reverse.
    for (const Problem& problem : problems)
        if (classic ? problem.rows.size() > problem.columns.size()
                    : problem.rows.size() < problem.columns.size())
            return false;
    return true;
}

void PushBound::CostsOf(const Problem& problem, int cell, int player, Assignment::Cost* row) const
{
    const std::size_t n = std::max(problem.rows.size(), problem.columns.size());
    for (std::size_t j = 0; j < problem.columns.size(); ++j)
    {
        const int distance = distances.ToSwitch(problem.columns[j], cell, player);
        // BIG stands for a forbidden pair: a matching that cannot avoid one reaches BIG in total,
        // which Total reads as dead.
        row[j] = distance == PushDistances::UNREACHABLE ? Assignment::BIG : distance;
    }
    std::fill(row + problem.columns.size(), row + n, 0);
}

void PushBound::Solve(Problem& problem)
{
    problem.total = 0;
    // Nothing to match: no switch left open (ours) or no crate left to place (classic).
    if (problem.rows.empty() || problem.columns.empty())
    {
        problem.assignment.Clear();
        return;
    }
    // Three crates and eight switches give n = 8: three rows of real costs and five rows of zeros.
    const int n = static_cast<int>(std::max(problem.rows.size(), problem.columns.size()));
    // The smaller side is padded with rows or columns that cost nothing: spare crates (ours) or
    // spare switches (classic).
    matrixScratch.resize(static_cast<std::size_t>(n) * n);
    for (std::size_t i = 0; i < problem.rows.size(); ++i)
        CostsOf(problem, problem.rows[i], problem.player, &matrixScratch[i * n]);
    std::fill(matrixScratch.begin() + static_cast<std::ptrdiff_t>(problem.rows.size()) * n,
              matrixScratch.end(), 0);
    // Small problems are never repaired (Child solves them afresh): only their total is kept.
    if (n <= SMALL)
    {
        problem.assignment.Clear();
        problem.total = Assignment::Cheapest(n, matrixScratch.data());
        return;
    }
    problem.total = problem.assignment.Solve(n, matrixScratch.data());
}

int PushBound::Total(const std::array<Problem, COLOUR_COUNT>& problems)
{
    // Summed in 64 bits and then capped at DEAD, so the result fits an int and never exceeds the
    // dead value.
    std::int64_t total = 0;
    for (const Problem& problem : problems)
    {
        if (problem.total >= Assignment::BIG)
            return PushDistances::DEAD;
        total += problem.total;
    }
    return static_cast<int>(std::min<std::int64_t>(total, PushDistances::DEAD));
}

int PushBound::Of(const Position& position, const std::vector<std::int16_t>& occupancy)
{
    if (!Gather(position, occupancy, child))
        return PushDistances::DEAD;
    for (Problem& problem : child)
        Solve(problem);
    return Total(child);
}

void PushBound::Parent(const Position& position, const std::vector<std::int16_t>& occupancy)
{
    // Only the addresses are kept. Setting the state to Waiting discards the old solution, so this
    // must be called again even when the same object now holds another position.
    parentPosition = &position;
    parentOccupancy = &occupancy;
    parentState = ParentState::Waiting;
}

// Gathers and solves once per parent; later calls just return the outcome.
bool PushBound::SolveParent()
{
    if (parentState == ParentState::Waiting)
    {
        parentState =
            Gather(*parentPosition, *parentOccupancy, parent) ? ParentState::Solved : ParentState::Dead;
        if (parentState == ParentState::Solved)
            for (Problem& problem : parent)
                Solve(problem);
    }
    return parentState == ParentState::Solved;
}

bool PushBound::OneRowChanged(const Problem& before, const Problem& after, int& gone, int& come)
{
    // Both are sorted: walk them side by side.
    gone = come = -1;
    int differences = 0;
    for (std::size_t i = 0, j = 0; i < before.rows.size() || j < after.rows.size();)
    {
        if (j == after.rows.size() || (i < before.rows.size() && before.rows[i] < after.rows[j]))
        {
            // `gone` is an index into the rows, `come` a cell. From 12, 20, 31 to 12, 21, 31 this
            // gives gone = 1, come = 21 and two differences. A crate that merely left the list
            // gives one difference, so the answer is false.
            gone = static_cast<int>(i++);
            ++differences;
        }
        else if (i == before.rows.size() || after.rows[j] < before.rows[i])
        {
            come = after.rows[j++];
            ++differences;
        }
        else
        {
            ++i;
            ++j;
        }
    }
    return differences == 2 && gone >= 0 && come >= 0;
}

int PushBound::Child(const Position& position, const std::vector<std::int16_t>& occupancy)
{
    if (!Gather(position, occupancy, child))
        return PushDistances::DEAD;
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
    {
        Problem& after = child[colour];
        // Holds an earlier parent's data until SolveParent has run, so nothing may be read from it
        // before that call.
        const Problem& before = parent[colour];
        const auto n = std::max(after.rows.size(), after.columns.size());
        int gone = -1, come = -1;
        // The order of the tests matters: small problems never cause the parent to be solved, and
        // its columns are compared only once they are filled. Other columns, as when a switch has
        // been locked, rule out a repair.
        if (n <= SMALL || !SolveParent() || after.columns != before.columns)
            Solve(after);
        else if (after.rows == before.rows || before.assignment.Size() == 0)
            after.total = before.total;
        else if (OneRowChanged(before, after, gone, come))
        {
            // The pushed crate's row, from its new cell.
            rowScratch.resize(n);
            CostsOf(before, come, after.player, rowScratch.data());
            // The new row takes the old one's place even if the sorted order would put it
            // elsewhere, as only the total is wanted. The other rows keep the costs worked out
            // with the parent's player.
            after.total = before.assignment.WithRow(gone, rowScratch.data());
        }
        else
            Solve(after);
    }
    return Total(child);
}

} // namespace Solver
