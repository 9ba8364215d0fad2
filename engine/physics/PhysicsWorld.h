#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/ColliderCells.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tiles/Cell.h"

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
class Collider;

// Colliders a cast passes through as though they were switched off: a piece testing its own step
// leaves its own box out this way without touching the box's state.
using IgnoredColliders = std::span<const Collider* const>;

// The grid game's physics: boxes indexed by the cells they overlap, grid colliders, and bodies.
// A line cast visits only the cells its segment's bounds cover, so its cost depends on the
// segment's length, never on the size of the board or the number of colliders.
class PhysicsWorld
{
public:
    // The nearest collider on a layer of `mask` that the segment from a to b touches; a collider
    // containing a counts, at fraction 0. Disabled colliders, inactive objects and the colliders
    // in `ignored` are skipped.
    // A step along a row or a column of at most one cell from inside a cell, the cast every
    // move makes, takes a short way through both cells at once.
    RaycastHit LineCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored = {}) const;
    // The same cast the general way, over every cell the segment's bounds cover nearest first,
    // whatever the segment: what the short way must always agree with.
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
    static RaycastHit HitOf(Vec2 a, Vec2 b, Nearest nearest);
    struct Search;
    // Looks at what stands in one cell, which the segment enters at fraction `entry`; true when
    // the search is over (the start lies inside a box).
    bool Visit(Search& search, int x, int y, float entry) const;
    // The whole search for a segment along a row (AXIS 0) or a column (AXIS 1) over at most two
    // cells, starting inside a cell; NOT_TAKEN for any other segment.
    template <int AXIS> Nearest StepCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const;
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
    // without going through the collider first.
    struct Grid
    {
        const GridCollider* collider;
        mutable const TileGrid* tiles = nullptr;
    };
    std::vector<Grid> grids;
    std::vector<Body*> moving;
    std::uint64_t nextBodyNumber = 0;
};

} // namespace engine
