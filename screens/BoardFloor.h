#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tiles/Cell.h"

#include <functional>
#include <vector>

namespace engine
{
class TileLayer;
}

class Player;

// Lays the floor of the level screen once its level has been built: a "floor" tile on the tile
// layer of its own object under every cell inside the board's walls, so the board reads as one
// piece against the backdrop. The inside is what can be reached from the player, the crates,
// holes and floor marks without crossing a wall; a board whose walls leave it open gets the whole
// rectangle around its tiles instead. It lays the floor once; the layer should be drawn first.
// It knows nothing of how the board was built: the layout hands it the grids, the pieces' holders
// and the question whether the build went through.
class BoardFloor : public engine::Cloneable<BoardFloor>
{
public:
    static constexpr const char* FLOOR_TILE = "floor";

    BoardFloor() = default;
    BoardFloor(const BoardFloor&) = default;

    // Set by the layout.
    engine::Ref<engine::TileLayer> walls;
    // The board's other grids: every tile on them is a cell of the board.
    std::vector<engine::Ref<engine::TileLayer>> grids;
    engine::Ref<Player> player;
    engine::ObjectRef crateHolder;
    engine::ObjectRef holeHolder;
    // True once the level has been built; the floor waits for it.
    std::function<bool()> isBuilt;

    bool IsLaid() const { return laid; }
    // The cells to floor for a board: walls block, everything else reachable from the seeds is
    // inside; when the fill escapes the walls' rectangle, every cell of the rectangle that holds
    // no wall. Pure, so that it can be checked on its own.
    static std::vector<engine::Cell> FloorCells(const engine::TileLayer& walls,
                                                const std::vector<engine::Cell>& seeds, engine::Cell min,
                                                engine::Cell max);

protected:
    void OnFrame() override;

private:
    void Lay();

    bool laid = false;
};
