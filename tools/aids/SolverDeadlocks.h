#pragma once

#include "game/DeadlockProvider.h"
#include "tools/solver/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Solver
{

struct LevelTables;

// Deadlock warnings from the solver's own judgement of dead positions: a free crate is dead when
// the relaxed push distances say it can reach no switch of its colour from its cell, or when no push
// can ever move it again (frozen against walls, locked crates and other frozen crates). Dead crates
// are named only when they doom the position: their colour has fewer live crates than open
// switches, or a frozen crate sits on a switch it can never free. Under classic rules every crate
// needs a switch, so each dead crate is named: frozen off a switch of its colour, on a cell from
// which it can reach none, or in a corral the player can never open (CorralPruning, plain boards). The board,
// its rules and its distances are built once per level text (well under a millisecond on the shipped levels).
class SolverDeadlocks : public DeadlockProvider
{
public:
    SolverDeadlocks();
    ~SolverDeadlocks() override;

    std::vector<engine::Cell> DeadCrates(const BoardPosition& position) override;
    bool Judges(const std::string& levelText) override { return Prepare(levelText); }

private:
    // False when the solver cannot model this level; it is not tried again.
    bool Prepare(const std::string& levelText);
    // The cells of the crates that doom the position, under each rule set.
    std::vector<int> ClassicDead(const Position& at, const std::vector<std::int16_t>& occupancy);
    std::vector<int> OwnDead(const Position& at, const std::vector<std::int16_t>& occupancy);

    std::unique_ptr<LevelTables> level;
    std::string unmodelledText;
};

} // namespace Solver
