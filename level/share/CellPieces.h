#pragma once

#include "level/Tiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TileTool::Share
{

// What one cell of a board holds, at most one piece of each kind (as a level may hold them): a
// crate and a switch of a colour each, an arrow, a wall, a hole, ice and the player's start. It
// is what the share code writes for a cell (as a number below KINDS) and what the editor paints.
struct CellPieces
{
    // The number of different cells: 6 crates (none or a colour) x 6 switches x 5 arrows x 2^4.
    static constexpr int KINDS = 6 * 6 * 5 * 16;

    char crate = Data::Tiles::NONE;
    char goal = Data::Tiles::NONE;
    char arrow = Data::Tiles::NONE;
    bool wall = false;
    bool hole = false;
    bool ice = false;
    bool player = false;

    // The pieces of a cell's codes; codes that place nothing are left out, and of two pieces of
    // one kind (which a level never holds) the last counts.
    static CellPieces Of(std::string_view codes);
    // The cell with number `number`; nothing for a number of no cell.
    static std::optional<CellPieces> Numbered(std::uint64_t number);

    // The codes, in the order of the content key's normal form ("#PHI^V<>LBGYRlbgyr").
    std::string Codes() const;
    // From 0 (an empty cell) to KINDS - 1; a wall alone is 1.
    int Number() const;
    bool Empty() const { return Number() == 0; }

    bool operator==(const CellPieces&) const = default;
};

} // namespace TileTool::Share
