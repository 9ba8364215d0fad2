#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <string>

namespace engine
{

// What a tile grid holds in a cell: a name the game's rules read (wall, ice, an arrow's direction,
// a switch's colour...) and the picture drawn there, if any. Tiles never change once made, so one
// tile is shared by every cell that shows it.
class Tile
{
public:
    explicit Tile(std::string name, PictureRef picture = nullptr);

    const std::string& Name() const { return name; }
    const PictureRef& Picture() const { return picture; }

private:
    std::string name;
    PictureRef picture;
};

using TileRef = std::shared_ptr<const Tile>;

} // namespace engine
