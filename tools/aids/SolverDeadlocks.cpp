/*
 * Finds the crates to warn about in a position in play. DeadCrates gets the level's tables ready,
 * translates the position, fills the occupancy and passes both to one of two judges, chosen by the
 * board's rule set, then turns the cells they return into grid cells. Both judges use `level`
 * without checking it, so they may run only after Prepare has returned true.
 */
#include "tools/aids/SolverDeadlocks.h"

#include "tools/aids/PlayPosition.h"
#include "tools/solver/CorralPruning.h"
#include "tools/solver/LevelTables.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Solver
{

SolverDeadlocks::SolverDeadlocks() = default;

// Defined here because destroying the unique_ptr needs the full LevelTables type, which the header
// only declares.
SolverDeadlocks::~SolverDeadlocks() = default;

bool SolverDeadlocks::Prepare(const std::string& levelText)
{
    if (level && level->text == levelText)
        return true;
    if (levelText == unmodelledText)
        return false;
    // The old tables go first, so a constructor that throws leaves `level` null instead of holding
    // another level's board.
    level.reset();
    try
    {
        level = std::make_unique<LevelTables>(levelText);
    }
    catch (const std::exception&)
    {
        // A board the solver cannot model gets no warnings; play goes on as ever.
        unmodelledText = levelText;
        return false;
    }
    return true;
}

std::vector<engine::Cell> SolverDeadlocks::DeadCrates(const BoardPosition& position)
{
    // An empty answer covers both a level without tables and a position with nothing to warn
    // about.
    if (!Prepare(position.levelText))
        return {};
    const std::optional<Position> at = PlayPosition(level->board, position);
    if (!at)
        return {};
    std::vector<std::int16_t> occupancy;
    level->rules.FillOccupancy(*at, occupancy);
    const std::vector<int> cells =
        level->board.Classic() ? ClassicDead(*at, occupancy) : OwnDead(*at, occupancy);
    std::vector<engine::Cell> dead;
    for (int cell : cells)
        dead.push_back({level->board.GridX(cell), level->board.GridY(cell)});
    return dead;
}

std::vector<int> SolverDeadlocks::ClassicDead(const Position& at, const std::vector<std::int16_t>& occupancy)
{
    // Every crate needs a switch of its own: one that can never reach one dooms the level.
    const Board& board = level->board;
    std::vector<int> dead;
    for (std::uint16_t crate : at.crates)
    {
        const int cell = Position::CellOf(crate), colour = Position::ColourOf(crate);
        // A crate on a switch of its own colour may be frozen without harm, so only the live-cell
        // test can condemn it.
        const bool home = board.At(cell).switchColour == colour;
        if ((!home && level->distances.IsFrozenCrate(at, occupancy, cell)) ||
            !level->distances.IsLiveCell(cell, colour))
            dead.push_back(cell);
    }
    if (!CorralPruning::Applies(board))
        return dead;
    // A corral the player can never open: its crates are lost together.
    std::vector<std::uint64_t> reached;
    level->rules.Reach(at, reached);
    CorralPruning corrals(level->rules);
    std::vector<PushRules::Move> pushes;
    if (corrals.Examine(at, occupancy, reached, pushes) == CorralPruning::Verdict::Dead)
        for (int index : corrals.DeadCorral())
        {
            const int cell = Position::CellOf(at.crates[index]);
            // A crate of the corral may already be listed as frozen or off the live cells, and
            // each cell should be named once.
            if (std::find(dead.begin(), dead.end(), cell) == dead.end())
                dead.push_back(cell);
        }
    return dead;
}

// Works in two passes, because whether a dead crate matters depends on the totals for its colour.
// With three crates of a colour, one of them dead, and two open switches, live is 2 and open is 2,
// so nothing is named. If a second crate dies, live falls to 1 and both dead ones are named. A
// crate frozen on a switch is named whatever the totals.
std::vector<int> SolverDeadlocks::OwnDead(const Position& at, const std::vector<std::int16_t>& occupancy)
{
    const Board& board = level->board;
    struct Judged
    {
        int cell;
        int colour;
        bool dead;
        bool blocksSwitch;
    };
    std::vector<Judged> crates;
    std::array<int, COLOUR_COUNT> live{}, open{};
    for (std::uint16_t crate : at.crates)
    {
        const int cell = Position::CellOf(crate), colour = Position::ColourOf(crate);
        const bool frozen = level->distances.IsFrozenCrate(at, occupancy, cell);
        const bool isDead = frozen || !level->distances.IsLiveCell(cell, colour);
        // A free crate on a switch is on another colour's: frozen there, that switch is lost too.
        crates.push_back({cell, colour, isDead, frozen && board.At(cell).switchIndex >= 0});
        if (!isDead)
            ++live[colour];
    }
    const auto& switches = board.SwitchCells();
    // Bit s of the locked mask belongs to entry s of SwitchCells(), the same numbering
    // PlayPosition uses when it sets the bits.
    for (std::size_t s = 0; s < switches.size(); ++s)
        if (!(at.locked >> s & 1))
            ++open[board.At(switches[s]).switchColour];
    std::vector<int> dead;
    for (const Judged& crate : crates)
        if (crate.blocksSwitch || (crate.dead && live[crate.colour] < open[crate.colour]))
            dead.push_back(crate.cell);
    return dead;
}

} // namespace Solver
