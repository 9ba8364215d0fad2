/*
 * Takes over both arguments by move, so neither is copied again.
 */
#include "engine/tiles/Tile.h"

namespace engine
{

Tile::Tile(std::string name, PictureRef picture) : name(std::move(name)), picture(std::move(picture)) {}

} // namespace engine
