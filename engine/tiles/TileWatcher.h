#pragma once

#include "engine/tiles/Cell.h"

namespace engine
{

class TileGrid;

// Told when a tile grid's cells gain or lose their tiles, so that an index kept beside the grid
// stays true without reading the grid again.
class TileWatcher
{
public:
    // `cell` of `grid` holds a tile now (`filled`) or none, where it held the opposite before.
    virtual void OnTileFilled(const TileGrid& grid, Cell cell, bool filled) = 0;
    // Any cell of `grid` may have changed at once (cleared, assigned or moved from); when `gone`,
    // the grid is about to be destroyed and must not be read again.
    virtual void OnTilesReplaced(const TileGrid& grid, bool gone) = 0;

protected:
    ~TileWatcher() = default;
};

} // namespace engine
