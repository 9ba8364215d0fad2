/*
 * Translates positions between the game's grid and the solver's numbered cells, one function for
 * each direction. Going in, one piece outside the solver's inner cells or one crate without a
 * colour rejects the whole position; free crates become packed values, while locked and fallen
 * ones shrink to bits in two 64-bit masks. Coming out, the player, the free crates and the locked
 * mask are turned back into grid cells and crate letters.
 */
#include "tools/aids/PlayPosition.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Solver
{

std::optional<Position> PlayPosition(const Board& board, const BoardPosition& position)
{
    auto cellOf = [&](engine::Cell cell) -> std::optional<int>
    {
        // A piece at MinX() lands in column 2 and one at MinX() - 1 in column 1. The outermost
        // columns and rows are refused, so on a board 10 wide only columns 1 to 8 pass.
        const int x = cell.x - (board.MinX() - 2), y = cell.y - (board.MinY() - 2);
        if (x <= 0 || y <= 0 || x >= board.Width() - 1 || y >= board.Height() - 1)
            return std::nullopt;
        return y * board.Width() + x;
    };
    Position result;
    const std::optional<int> player = cellOf(position.player);
    if (!player)
        return std::nullopt;
    result.player = *player;
    for (const BoardPosition::CratePlace& crate : position.crates)
    {
        const std::optional<int> cell = cellOf(crate.cell);
        const int colour = Board::ColourOfCrate(crate.code);
        if (!cell || colour == NO_COLOUR)
            return std::nullopt;
        switch (crate.state)
        {
        case BoardPosition::CrateState::Free:
            result.crates.push_back(Position::Pack(*cell, colour));
            break;
        case BoardPosition::CrateState::Locked:
            if (const int index = board.At(*cell).switchIndex; index >= 0)
                result.locked |= std::uint64_t{1} << index;
            break;
        case BoardPosition::CrateState::Fallen:
            if (const int index = board.At(*cell).holeIndex; index >= 0)
                result.filled |= std::uint64_t{1} << index;
            break;
        }
    }
    // Sorting makes the result independent of the order in which the game lists its crates;
    // SolverHints compares whole positions and relies on it.
    std::sort(result.crates.begin(), result.crates.end());
    return result;
}

BoardPosition InPlay(const Board& board, const std::string& levelText, const Position& position)
{
    BoardPosition play;
    play.levelText = levelText;
    auto gridCell = [&](int cell) { return engine::Cell{board.GridX(cell), board.GridY(cell)}; };
    play.player = gridCell(position.player);
    for (std::uint16_t crate : position.crates)
        play.crates.push_back({gridCell(Position::CellOf(crate)),
                               Board::CrateLetter(Position::ColourOf(crate)),
                               BoardPosition::CrateState::Free});
    // Each round clears the lowest set bit, so a mask of binary 110 visits switch 1, then switch
    // 2, and stops at zero.
    for (std::uint64_t bits = position.locked; bits; bits &= bits - 1)
    {
        const int cell = board.SwitchCells()[std::countr_zero(bits)];
        play.crates.push_back({gridCell(cell), Board::CrateLetter(board.At(cell).switchColour),
                               BoardPosition::CrateState::Locked});
    }
    return play;
}

} // namespace Solver
