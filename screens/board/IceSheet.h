#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tiles/Tile.h"

#include <functional>
#include <vector>

namespace engine
{
class TileLayer;
}

// Draws the ice of a built board as joined sheets: once the level is built, it lays on the tile
// layer of its own object, under every cell of the `ice` grid, the picture of `pictures` that the
// cell's ice neighbours call for (in the order of Art::IceShapes), and stops drawing
// the ice grid itself. Drawing only: the ice grid keeps its tiles, so every rule reads it as
// before. It lays the sheet once; its layer should be drawn where the ice grid would be.
class IceSheet : public engine::Cloneable<IceSheet>
{
public:
    IceSheet() = default;
    IceSheet(const IceSheet&) = default;

    // Set by the layout.
    engine::Ref<engine::TileLayer> ice;
    std::vector<engine::TileRef> pictures;
    // True once the level has been built; the sheet waits for it.
    std::function<bool()> isBuilt;

    bool IsLaid() const { return laid; }

protected:
    void OnFrame() override;

private:
    void Lay();

    bool laid = false;
};
