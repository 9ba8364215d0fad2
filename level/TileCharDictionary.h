#pragma once

#include "engine/tiles/Tile.h"
#include "level/OrderedDictionary.h"

namespace TileTool::Generics
{

// Tile -> tile code, the reverse of the tile map, for editing tools; the build does not read it.
class TileCharDictionary : public OrderedDictionary<engine::TileRef, char>
{
};

} // namespace TileTool::Generics
