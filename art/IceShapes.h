#pragma once

#include "engine/tiles/Cell.h"

#include <array>

namespace engine
{
class TileLayer;
}

namespace Art
{

// Which of the sixteen ice pictures a cell of an ice area shows, from which of its four direct
// neighbours (up is y + 1, down y - 1, left x - 1, right x + 1; diagonals do not count) also hold
// ice. The pictures come in this order: the nine pieces of an area at least two cells wide and
// high in reading order from the top-left (corners, edges, inside), then a single cell, the top and
// bottom ends of a vertical strip, the left and right ends of a horizontal strip, and the middles
// of a horizontal and a vertical strip. Every combination has a picture.
class IceShapes
{
public:
    static constexpr int COUNT = 16;
    static constexpr int TOP_LEFT = 0;
    static constexpr int TOP = 1;
    static constexpr int TOP_RIGHT = 2;
    static constexpr int LEFT = 3;
    static constexpr int INSIDE = 4;
    static constexpr int RIGHT = 5;
    static constexpr int BOTTOM_LEFT = 6;
    static constexpr int BOTTOM = 7;
    static constexpr int BOTTOM_RIGHT = 8;
    static constexpr int SINGLE = 9;
    static constexpr int STRIP_TOP = 10;
    static constexpr int STRIP_BOTTOM = 11;
    static constexpr int STRIP_LEFT = 12;
    static constexpr int STRIP_RIGHT = 13;
    static constexpr int STRIP_MIDDLE_HORIZONTAL = 14;
    static constexpr int STRIP_MIDDLE_VERTICAL = 15;

    // Which sides of a cell continue into more ice.
    struct Neighbours
    {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
    };

    // The picture index, 0 to 15.
    static int IndexFor(Neighbours neighbours);
    // The neighbours of `cell` on `grid` (any tile counts) and the index they give.
    static Neighbours NeighboursOf(const engine::TileLayer& grid, engine::Cell cell);
    static int IndexAt(const engine::TileLayer& grid, engine::Cell cell);
    // The sides a picture joins on: the reverse of IndexFor.
    static Neighbours JoinsOf(int index);
};

} // namespace Art
