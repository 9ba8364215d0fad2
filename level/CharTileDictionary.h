#pragma once

#include "engine/tiles/Tile.h"
#include "level/OrderedDictionary.h"

namespace TileTool::Generics
{

// Tile code -> tile, as the level layout enters them.
class CharTileDictionary : public OrderedDictionary<char, engine::TileRef>
{
public:
    // The code of the first pair whose tile has the given tile's name; ' ' when none has.
    char GetKeyFromValue(const engine::TileRef& tile) const;
};

} // namespace TileTool::Generics
