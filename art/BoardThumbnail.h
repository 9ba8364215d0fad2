#pragma once

#include "engine/render/Picture.h"

#include <string>
#include <vector>

namespace Art
{

// A small picture of a board for a list of levels: each cell a square of its floor, a wall, a goal
// (a ring of the crates' colour), a crate (filled, with a check when it stands on a goal) or the
// player, the board centred in the picture with its shape kept. The board is given in the
// characters of a classic level: '#' wall, ' ' floor, '.' goal, '$' crate, '*' crate on a goal,
// '@' player, '+' player on a goal; a cell beyond a row's end, or any other character, is outside
// the board and stays clear. Painted at whatever size it is drawn at.
class BoardThumbnail
{
public:
    // `size` is the picture's design size, square, in canvas pixels.
    static engine::PictureRef Of(std::string name, std::vector<std::string> rows, int size);
};

} // namespace Art
