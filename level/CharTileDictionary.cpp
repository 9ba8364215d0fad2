/*
 * Finds a tile's code by comparing names rather than pointers; an empty tile or an unknown name
 * gives Tiles::NONE.
 */
#include "level/CharTileDictionary.h"

#include "level/Tiles.h"

namespace TileTool::Generics
{

char CharTileDictionary::GetKeyFromValue(const engine::TileRef& tile) const
{
    if (!tile)
        return Data::Tiles::NONE;
    for (const auto& [code, candidate] : *this)
        if (candidate && candidate->Name() == tile->Name())
            return code;
    return Data::Tiles::NONE;
}

} // namespace TileTool::Generics
