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
// holes and floor marks without crossing a wall or leaving the level's own cells; a board whose
// walls leave it open gets all of its own cells that hold no wall instead. The level's own cells
// are the cells of its rows when the layout can say so, else the rectangle around its tiles and
// pieces. It lays the floor once; the layer should be drawn first. It knows nothing of how the
// board was built: the layout hands it the grids, the pieces' holders, the level's rows and the
// question whether the build went through.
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

    // One row of a level's own cells: grid row `y`, cells `firstX` to `lastX`.
    struct RowSpan
    {
        int y;
        int firstX;
        int lastX;
    };
    // The rows of the level built, top row first, one per y going down; may be left unset.
    std::function<std::vector<RowSpan>()> levelRows;

    bool IsLaid() const { return laid; }
    // The cells to floor for a board whose own cells are `rows` (top row first, one row per y
    // going down): walls block, everything else reachable from the seeds is inside; when the fill
    // escapes the rows, every cell of the rows that holds no wall. The cells come row by row, in
    // the order of `rows`. Pure, so that it can be checked on its own; it never looks at a cell
    // outside the rows, and it takes time and memory in proportion to the rows' cells.
    static std::vector<engine::Cell> FloorCells(const engine::TileLayer& walls,
                                                const std::vector<engine::Cell>& seeds,
                                                const std::vector<RowSpan>& rows);
    // The same for the rectangle from `min` to `max`.
    static std::vector<engine::Cell> FloorCells(const engine::TileLayer& walls,
                                                const std::vector<engine::Cell>& seeds, engine::Cell min,
                                                engine::Cell max);

    // Calls its argument with each seed cell.
    using Seeds = std::function<void(const std::function<void(engine::Cell)>&)>;
    // Calls `visit` with each cell FloorCells would list, in its order, without listing them or
    // the seeds: the fill starts from each seed as it comes, and one already reached costs nothing.
    static void VisitFloorCells(const engine::TileLayer& walls, const Seeds& seeds,
                                const std::vector<RowSpan>& rows,
                                const std::function<void(engine::Cell)>& visit);

protected:
    void OnFrame() override;

private:
    // Every cell the fill starts from: each tile of the grids but the walls, the player, each
    // crate and hole.
    void ForEachSeed(const std::function<void(engine::Cell)>& each) const;

private:
    void Lay();

    bool laid = false;
};
