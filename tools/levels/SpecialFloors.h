#pragma once

#include "tools/solver/Board.h"

#include <array>
#include <string>

namespace Solver
{

// The three kinds of special floor, each a rule a level may or may not lean on.
enum class FloorKind
{
    Ice,
    Arrows,
    Holes
};
inline constexpr std::array<FloorKind, 3> FLOOR_KINDS = {FloorKind::Ice, FloorKind::Arrows, FloorKind::Holes};

// What the level tools need to know of each kind: its name, its codes, whether a board or a cell
// has it, and the same level with that kind laid as plain floor (to see whether the level needs it).
class SpecialFloors
{
public:
    static const char* Name(FloorKind kind);
    static bool IsCode(FloorKind kind, char code);
    static bool CellHas(const Board::Cell& cell, FloorKind kind);
    static bool BoardHas(const Board& board, FloorKind kind);
    // `levelText` with every code of `kind` taken out of its rows; the header stays as it is.
    static std::string WithPlainFloor(const std::string& levelText, FloorKind kind);
};

} // namespace Solver
