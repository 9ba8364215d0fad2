/*
 * Converts between a cell's ice neighbours and its picture number. IndexAt reads the four sides
 * from the grid and hands them to IndexFor, which picks an area piece when ice lies in both
 * directions, otherwise a strip piece or the single cell.
 */
#include "art/IceShapes.h"

#include "engine/tiles/TileLayer.h"

namespace Art
{

int IceShapes::IndexFor(Neighbours n)
{
    const bool vertical = n.up || n.down;
    const bool horizontal = n.left || n.right;
    if (vertical && horizontal)
    {
        // Rows from the top of an area down, columns from its left edge across.
        const int row = !n.up ? 0 : n.down ? 1 : 2;
        // At least one of left and right is set here. Up, down and left without right give row 1,
        // column 2, so 5, RIGHT.
        const int column = !n.left ? 0 : n.right ? 1 : 2;
        return 3 * row + column;
    }
    if (vertical)
        return n.up && n.down ? STRIP_MIDDLE_VERTICAL : n.down ? STRIP_TOP : STRIP_BOTTOM;
    if (horizontal)
        return n.left && n.right ? STRIP_MIDDLE_HORIZONTAL : n.right ? STRIP_LEFT : STRIP_RIGHT;
    return SINGLE;
}

IceShapes::Neighbours IceShapes::NeighboursOf(const engine::TileLayer& grid, engine::Cell cell)
{
    return {grid.HasTile({cell.x, cell.y + 1}), grid.HasTile({cell.x, cell.y - 1}),
            grid.HasTile({cell.x - 1, cell.y}), grid.HasTile({cell.x + 1, cell.y})};
}

int IceShapes::IndexAt(const engine::TileLayer& grid, engine::Cell cell)
{
    return IndexFor(NeighboursOf(grid, cell));
}

IceShapes::Neighbours IceShapes::JoinsOf(int index)
{
    // The sixteen combinations give sixteen different indices, so the first match is the only one.
    // An index out of range ends with no sides, the same as SINGLE.
    for (int mask = 0; mask < 16; ++mask)
    {
        const Neighbours n{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
        if (IndexFor(n) == index)
            return n;
    }
    return {};
}

} // namespace Art
