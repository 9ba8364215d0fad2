#include "tools/aids/SolverDeadlocks.h"

#include "tools/aids/PlayPosition.h"
#include "tools/solver/LevelTables.h"

#include <array>
#include <exception>

namespace Solver
{

SolverDeadlocks::SolverDeadlocks() = default;

SolverDeadlocks::~SolverDeadlocks() = default;

bool SolverDeadlocks::Prepare(const std::string& levelText)
{
    if (level && level->text == levelText)
        return true;
    if (levelText == unmodelledText)
        return false;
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
    std::vector<engine::Cell> dead;
    if (!Prepare(position.levelText))
        return dead;
    const std::optional<Position> at = PlayPosition(level->board, position);
    if (!at)
        return dead;
    const Board& board = level->board;
    std::vector<std::int16_t> occupancy;
    level->rules.FillOccupancy(*at, occupancy);

    struct Judged
    {
        int cell;
        int colour;
        bool dead;
        bool blocksSwitch;
    };
    std::vector<Judged> crates;
    std::array<int, COLOUR_COUNT> live{}, open{};
    for (std::uint16_t crate : at->crates)
    {
        const int cell = Position::CellOf(crate), colour = Position::ColourOf(crate);
        const bool frozen = level->distances.IsFrozenCrate(*at, occupancy, cell);
        if (board.Classic())
        {
            // Every crate needs a switch of its own: one that can never reach one dooms the level.
            const bool home = board.At(cell).switchColour == colour;
            if ((frozen && !home) || !level->distances.IsLiveCell(cell, colour))
                dead.push_back({board.GridX(cell), board.GridY(cell)});
            continue;
        }
        const bool isDead = frozen || !level->distances.IsLiveCell(cell, colour);
        // A free crate on a switch is on another colour's: frozen there, that switch is lost too.
        crates.push_back({cell, colour, isDead, frozen && board.At(cell).switchIndex >= 0});
        if (!isDead)
            ++live[colour];
    }
    const auto& switches = board.SwitchCells();
    for (std::size_t s = 0; s < switches.size(); ++s)
        if (!(at->locked >> s & 1))
            ++open[board.At(switches[s]).switchColour];
    for (const Judged& crate : crates)
        if (crate.blocksSwitch || (crate.dead && live[crate.colour] < open[crate.colour]))
            dead.push_back({board.GridX(crate.cell), board.GridY(crate.cell)});
    return dead;
}

} // namespace Solver
