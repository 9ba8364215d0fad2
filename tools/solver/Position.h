#pragma once

#include <cstdint>
#include <vector>

namespace Solver
{

// What changes during play, as the solver keeps it between pushes: the free crates (each packed as
// cell * 8 + colour, sorted, so two crates of one colour swapped are the same position), the
// switches covered by a locked crate and the holes filled by a fallen crate (bit sets by switch and
// hole index), and the player's cell. Locked crates stand on their switch cells and fallen ones are
// gone, so neither is listed with the free crates.
struct Position
{
    int player = -1;
    std::uint64_t locked = 0;
    std::uint64_t filled = 0;
    std::vector<std::uint16_t> crates;

    static std::uint16_t Pack(int cell, int colour) { return static_cast<std::uint16_t>(cell * 8 + colour); }
    static int CellOf(std::uint16_t crate) { return crate / 8; }
    static int ColourOf(std::uint16_t crate) { return crate % 8; }

    bool operator==(const Position&) const = default;
};

} // namespace Solver
