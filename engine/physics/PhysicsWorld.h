#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderCells.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tiles/Cell.h"
#include "engine/tiles/TileWatcher.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine
{

class BoxCollider;
class GridCollider;
class TileGrid;
class Body;

// Colliders a cast passes through as though they were switched off: a piece testing its own step
// leaves its own box out this way without touching the box's state.
using IgnoredColliders = std::span<const Collider* const>;

// The grid game's physics: boxes indexed by the cells they overlap, grid colliders, and bodies.
// A line cast visits only the cells its segment's bounds cover, so its cost depends on the
// segment's length, never on the size of the board or the number of colliders.
class PhysicsWorld final : private TileWatcher
{
public:
    PhysicsWorld() = default;
    // The grids it watches hold a pointer to it.
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // The nearest collider on a layer of `mask` that the segment from a to b touches; a collider
    // containing a counts, at fraction 0. Disabled colliders, inactive objects and the colliders
    // in `ignored` are skipped.
    // A piece's step from rest, the cast every move makes, takes the shortest way; any other step
    // along a row or a column a short one through both its cells.
    RaycastHit LineCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored = {}) const
    {
        Nearest nearest = QuickCast(a, b, mask, ignored);
        if (nearest.fraction < 0)
            nearest = SlowCast(a, b, mask, ignored);
        return HitOf(a, b, nearest);
    }
    // The same cast the general way, over every cell the segment's bounds cover nearest first,
    // whatever the segment: what the short ways must always agree with.
    RaycastHit LineCastByCells(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored = {}) const;

    // The physics step: applies every body's requested position, in the order the bodies came.
    void Step();

    // A box heading for a cell claims it for the length of its step, so that whoever tests the
    // cell meanwhile finds it taken although the box has not reached it yet. A box holds at most
    // one claim (a new one replaces its old one). False, and nothing claimed, when another box
    // that still counts holds the cell.
    bool Claim(BoxCollider& box, Cell cell);
    // Gives the claim up if `box` still holds `cell`.
    void Release(const BoxCollider& box, Cell cell);
    // Whether any box holds a claim: mostly none does, and a caller can spare working out a cell.
    bool HoldsClaims() const { return !claims.empty(); }
    // The box holding a claim on `cell` that a cast against `mask` would count (enabled, its
    // object active, on a layer of the mask), or nothing.
    BoxCollider* ClaimantOf(Cell cell, LayerMask mask) const;

    void Index(BoxCollider& box);
    void Remove(BoxCollider& box);
    void AddGrid(GridCollider& grid);
    void RemoveGrid(GridCollider& grid);
    // Bodies tell the world when they want to move, so a step visits only those.
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    void RequestMove(Body& body);

private:
    struct CellRange
    {
        int minX, minY, maxX, maxY;
    };
    static CellRange RangeOf(Vec2 low, Vec2 high);
    // The nearest collider a search found (null for none) and where along the segment.
    struct Nearest
    {
        const Collider* collider = nullptr;
        float fraction = 0;
    };
    // What a short way answers when the segment is not its to take.
    static constexpr Nearest NOT_TAKEN{nullptr, -1};
    // The hit a cast reports for the nearest collider it found, put together in place: built up in
    // a local and copied out, its parts would be read back wider than they were written, which
    // stalls the processor longer than a short cast takes.
    static RaycastHit HitOf(Vec2 a, Vec2 b, Nearest nearest)
    {
        if (!nearest.collider)
            return {};
        return {const_cast<Collider*>(nearest.collider), &nearest.collider->Object(), nearest.fraction,
                a + (b - a) * nearest.fraction};
    }
    struct Search;
    // Looks at what stands in one cell, which the segment enters at fraction `entry`; true when
    // the search is over (the start lies inside a box).
    bool Visit(Search& search, int x, int y, float entry) const;
    // The whole search for a segment along a row (AXIS 0) or a column (AXIS 1) over at most two
    // cells, starting inside a cell; NOT_TAKEN for any other segment.
    template <int AXIS> Nearest StepSearch(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const;
    // A piece's step from rest: a unit step from the middle of a cell along AXIS towards SIGN,
    // `from` along and `side` across, which knows every fraction on its way. It answers only what
    // needs no call (NOT_TAKEN else), so that it calls nothing.
    template <int AXIS, int SIGN>
    Nearest StepFromMiddle(float from, float side, LayerMask mask, IgnoredColliders ignored) const;
    // A unit step along a row or a column from a cell's middle, when it needs no call to answer;
    // NOT_TAKEN else. Apart from the rarer ways, so that a piece's step test is one short call.
    // The ends come by reference: passed in registers they would be taken apart through the
    // general ones, which costs more than reading them.
    Nearest QuickCast(const Vec2& a, const Vec2& b, LayerMask mask, IgnoredColliders ignored) const;
    // What a unit step leaves: any other step, then the general search.
    Nearest SlowCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const;
    // Where a step meets a box (2 for nowhere): the slab test for a segment along one axis.
    template <int AXIS> static float Meet(const BoxCollider& box, float from, float delta, float side);
    // The boxes past the first of a cell a step crosses: the nearest of them and `nearest`.
    template <int AXIS>
    [[gnu::noinline]] Nearest OthersInCell(Cell cell, float from, float delta, float side, LayerMask mask,
                                           IgnoredColliders ignored, Nearest nearest) const;
    // Every other segment: the cells its bounds cover, nearest first.
    void CoverCast(Search& search) const;

    void Unindex(BoxCollider& box);

    ColliderCells cells;
    std::unordered_map<Cell, BoxCollider*> claims;
    std::unordered_map<const BoxCollider*, Cell> claimOf;
    // Each grid collider with its tiles beside it once known, so that a step reaches the tiles
    // without going through the collider first. The tiles of up to seven grids are marked in the
    // cells, kept true as the grids change, so that a step finds them with the boxes.
    static constexpr int NO_MARK = -1;
    struct Grid
    {
        const GridCollider* collider;
        mutable const TileGrid* tiles = nullptr;
        int mark = NO_MARK;
        // Its tile grid was destroyed before it.
        bool gone = false;
    };
    std::vector<Grid> grids;
    ColliderCells::TileMarks usedMarks = 0;
    // Grids whose tiles are not marked in the cells (none free, or no tiles yet): a step reads
    // those grids themselves.
    std::size_t unmarkedGrids = 0;
    // Marks the grid's tiles in the cells, when it has tiles, a mark is free and no other world
    // watches them.
    void MarkGrid(Grid& grid);
    void MarkWaitingGrids();
    // Takes the grid's marks out of the cells and stops watching its tiles.
    void UnmarkGrid(Grid& grid);
    // Marks every tile of `tiles` in the cells with `mark`.
    void MarkTiles(const TileGrid& tiles, int mark);
    // Gives the grid's mark back for another grid (its cells cleared of it already).
    void FreeMark(Grid& grid);
    void OnTileFilled(const TileGrid& tiles, Cell cell, bool filled) override;
    void OnTilesReplaced(const TileGrid& tiles, bool gone) override;
    struct TilePair
    {
        const Collider* here = nullptr;
        const Collider* there = nullptr;
    };
    // The first grid, in the order they came, of those a cast against `mask` counts, with a tile
    // in each of a step's cells, from the cells' marks and (unless MARKS_ONLY) the unmarked grids.
    template <bool MARKS_ONLY>
    TilePair TilesIn(Cell here, Cell there, ColliderCells::TileMarks marksHere,
                     ColliderCells::TileMarks marksThere, LayerMask mask, IgnoredColliders ignored) const;
    std::vector<Body*> moving;
    std::uint64_t nextBodyNumber = 0;
};

} // namespace engine
