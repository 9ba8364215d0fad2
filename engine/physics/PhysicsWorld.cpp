#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{

namespace
{
// floor() as an int for coordinates of the board's size, without the library's general rounding.
int FloorCell(float value)
{
    const int truncated = static_cast<int>(value);
    return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

template <int AXIS> float Coordinate(Vec2 v)
{
    return AXIS == 0 ? v.x : v.y;
}

// x / d, exactly; a division by one or minus one is left out, as every unit step would pay it.
float Over(float x, float d)
{
    return d == 1 ? x : d == -1 ? -x : x / d;
}
} // namespace

PhysicsWorld::CellRange PhysicsWorld::RangeOf(Vec2 low, Vec2 high)
{
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::floor(high.x)), static_cast<int>(std::floor(high.y))};
}

// The hit a cast reports for the nearest collider it found, put together in place: built up in a
// local and copied out, its parts would be read back wider than they were written, which stalls
// the processor longer than a short cast takes.
RaycastHit PhysicsWorld::HitOf(Vec2 a, Vec2 b, Nearest nearest)
{
    if (!nearest.collider)
        return {};
    return {const_cast<Collider*>(nearest.collider), &nearest.collider->Object(), nearest.fraction,
            a + (b - a) * nearest.fraction};
}

// The nearest hit so far of one cast. The hit itself is only put together once the search is
// over, so passing by boxes and tiles writes no more than two words.
struct PhysicsWorld::Search
{
    Vec2 a, b;
    LayerMask mask;
    IgnoredColliders ignored;
    const Collider* nearest = nullptr;
    float bestFraction = 2;

    bool Counts(const Collider& collider) const
    {
        if ((collider.HitBits() & mask) == 0)
            return false;
        for (const Collider* left : ignored)
            if (left == &collider)
                return false;
        return true;
    }
    void Take(const Collider& collider, float fraction)
    {
        nearest = &collider;
        bestFraction = fraction;
    }
    RaycastHit Result() const { return HitOf(a, b, {nearest, bestFraction}); }
};

bool PhysicsWorld::Visit(Search& search, int x, int y, float entry) const
{
    bool inside = false;
    cells.ForEachIn(x, y,
                    [&](const BoxCollider* box)
                    {
                        float fraction = 0;
                        if (search.Counts(*box) && box->IntersectIndexed(search.a, search.b, fraction) &&
                            fraction < search.bestFraction)
                            search.Take(*box, fraction);
                        inside = search.nearest && search.bestFraction == 0;
                        return !inside;
                    });
    if (inside)
        return true;
    // A grid's box in this cell is the cell itself: the segment enters it where it enters the
    // cell, so only whether the cell holds a tile is left to ask.
    if (entry < search.bestFraction)
        for (const Grid& grid : grids)
            if (search.Counts(*grid.collider) && grid.collider->HasTileAt(x, y))
            {
                search.Take(*grid.collider, entry);
                break;
            }
    return false;
}

namespace
{
// The general slab test (Collider::IntersectBox) for a segment that runs along AXIS at `side`
// across, from `from` by `delta`: its delta across is 0, which leaves a containment test across
// and one slab along, in the same arithmetic and so with the same result.
template <int AXIS>
inline bool EntersAlong(float from, float delta, float side, Vec2 low, Vec2 high, float& t)
{
    if (side < Coordinate<1 - AXIS>(low) || side > Coordinate<1 - AXIS>(high))
        return false;
    const float lowAlong = Coordinate<AXIS>(low), highAlong = Coordinate<AXIS>(high);
    if (delta == 0)
    {
        if (from < lowAlong || from > highAlong)
            return false;
        t = 0;
        return true;
    }
    float t0 = Over(lowAlong - from, delta);
    float t1 = Over(highAlong - from, delta);
    if (t0 > t1)
        std::swap(t0, t1);
    const float enter = std::max(0.0f, t0);
    const float leave = std::min(1.0f, t1);
    if (enter > leave)
        return false;
    t = enter;
    return true;
}

inline bool Left(const Collider* collider, IgnoredColliders ignored)
{
    for (const Collider* left : ignored)
        if (left == collider)
            return true;
    return false;
}
} // namespace

template <int AXIS> float PhysicsWorld::Meet(const BoxCollider& box, float from, float delta, float side)
{
    float t = 2;
    return EntersAlong<AXIS>(from, delta, side, box.low, box.high, t) ? t : 2;
}

template <int AXIS>
PhysicsWorld::Nearest PhysicsWorld::OthersInCell(Cell cell, float from, float delta, float side,
                                                 LayerMask mask, IgnoredColliders ignored,
                                                 Nearest nearest) const
{
    cells.ForEachAfterFirst(cell.x, cell.y,
                            [&](const BoxCollider* box)
                            {
                                if ((box->HitBits() & mask) != 0 && !Left(box, ignored))
                                    if (const float t = Meet<AXIS>(*box, from, delta, side);
                                        t < nearest.fraction)
                                        nearest = {box, t};
                                return !(nearest.collider && nearest.fraction == 0);
                            });
    return nearest;
}

template <int AXIS>
PhysicsWorld::Nearest PhysicsWorld::StepCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const
{
    constexpr int ACROSS = 1 - AXIS;
    const float from = Coordinate<AXIS>(a), to = Coordinate<AXIS>(b);
    const int start = FloorCell(from);
    const int end = FloorCell(to);
    // A start on a cell edge enters two cells at once: the general search orders those.
    if (end - start > 1 || start - end > 1 || static_cast<float>(start) == from)
        return NOT_TAKEN;
    const float side = Coordinate<ACROSS>(a);
    const int across = FloorCell(side);
    const Cell here = AXIS == 0 ? Cell{start, across} : Cell{across, start};
    const Cell there = AXIS == 0 ? Cell{end, across} : Cell{across, end};
    const bool leavesOut = !ignored.empty();
    auto counts = [mask, leavesOut, ignored](const Collider* collider)
    { return (collider->HitBits() & mask) != 0 && !(leavesOut && Left(collider, ignored)); };
    // A grid's box in a cell is the cell itself, entered where the cell is, after the boxes in it.
    const GridCollider* tileHere = nullptr;
    const GridCollider* tileThere = nullptr;
    for (const Grid& known : grids)
    {
        const GridCollider* grid = known.collider;
        const TileGrid* tiles = known.tiles ? known.tiles : (known.tiles = grid->Tiles());
        if (!tiles || !counts(grid))
            continue;
        bool inHere = false, inThere = false;
        tiles->HasTiles(here, there, inHere, inThere);
        tileHere = !tileHere && inHere ? grid : tileHere;
        tileThere = !tileThere && inThere ? grid : tileThere;
        if (tileHere && tileThere)
            break;
    }
    // Both cells at once: they mostly share their chunks. Cells seldom hold more than one box:
    // the others are looked up aside.
    const BoxCollider* boxHere = nullptr;
    const BoxCollider* boxThere = nullptr;
    bool moreHere = false, moreThere = false;
    cells.FirstInBoth(here.x, here.y, there.x, there.y, boxHere, boxThere, moreHere, moreThere);
    const float delta = to - from;
    // The start lies inside its own cell, which the segment so enters at 0, before any other; a
    // start inside a box ends the search, as nothing can be nearer.
    Nearest nearest{nullptr, 2};
    if (boxHere)
    {
        if (counts(boxHere))
            if (const float t = Meet<AXIS>(*boxHere, from, delta, side); t < 2)
                nearest = {boxHere, t};
        if (moreHere && !(nearest.collider && nearest.fraction == 0))
            nearest = OthersInCell<AXIS>(here, from, delta, side, mask, ignored, nearest);
        if (nearest.collider && nearest.fraction == 0)
            return nearest;
    }
    if (tileHere)
        return {tileHere, 0};
    const Nearest none{nullptr, 0};
    const float corner = static_cast<float>(end), sideCorner = static_cast<float>(across);
    const Vec2 low = AXIS == 0 ? Vec2{corner, sideCorner} : Vec2{sideCorner, corner};
    float entry = 0;
    if (end == start || !EntersAlong<AXIS>(from, delta, side, low, low + Vec2{1, 1}, entry) ||
        (nearest.collider && nearest.fraction <= entry))
        return nearest.collider ? nearest : none;
    if (boxThere)
    {
        if (counts(boxThere))
            if (const float t = Meet<AXIS>(*boxThere, from, delta, side); t < nearest.fraction)
                nearest = {boxThere, t};
        if (moreThere && !(nearest.collider && nearest.fraction == 0))
            nearest = OthersInCell<AXIS>(there, from, delta, side, mask, ignored, nearest);
    }
    if (tileThere && entry < nearest.fraction)
        return {tileThere, entry};
    return nearest.collider ? nearest : none;
}

RaycastHit PhysicsWorld::LineCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const
{
    // One step along a row or a column, the cast every move makes, takes the short way.
    const Nearest step = a.y == b.y   ? StepCast<0>(a, b, mask, ignored)
                         : a.x == b.x ? StepCast<1>(a, b, mask, ignored)
                                      : NOT_TAKEN;
    if (step.fraction >= 0)
        return HitOf(a, b, step);
    Search search{a, b, mask, ignored};
    CoverCast(search);
    return search.Result();
}

RaycastHit PhysicsWorld::LineCastByCells(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const
{
    Search search{a, b, mask, ignored};
    CoverCast(search);
    return search.Result();
}

void PhysicsWorld::CoverCast(Search& search) const
{
    const Vec2 a = search.a, b = search.b;
    // Visit the cells in the order the segment enters them and stop once nothing in a later cell
    // can be nearer than the hit already found (a start inside a box ends the search at once).
    CellRange range =
        RangeOf({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    struct Entry
    {
        float fraction;
        int x, y;
    };
    constexpr std::size_t FEW = 8;
    std::array<Entry, FEW> few;
    thread_local std::vector<Entry> many;
    const double area = (static_cast<double>(range.maxX) - range.minX + 1) *
                        (static_cast<double>(range.maxY) - range.minY + 1);
    Entry* visits = few.data();
    if (area > static_cast<double>(FEW))
    {
        many.resize(static_cast<std::size_t>(area));
        visits = many.data();
    }
    std::size_t count = 0;
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int y = range.minY; y <= range.maxY; ++y)
        {
            float entry = 0;
            Vec2 low{static_cast<float>(x), static_cast<float>(y)};
            if (Collider::IntersectBox(a, b, low, low + Vec2{1, 1}, entry))
                visits[count++] = {entry, x, y};
        }
    auto nearer = [](const Entry& l, const Entry& r) { return l.fraction < r.fraction; };
    // An insertion sort beats the general one on lists this short.
    if (count <= FEW)
    {
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = i; j > 0 && nearer(visits[j], visits[j - 1]); --j)
                std::swap(visits[j], visits[j - 1]);
    }
    else
        std::sort(visits, visits + count, nearer);
    for (std::size_t i = 0; i < count; ++i)
    {
        const Entry& visit = visits[i];
        if (search.nearest && search.bestFraction <= visit.fraction)
            break;
        if (Visit(search, visit.x, visit.y, visit.fraction))
            break;
    }
}

void PhysicsWorld::Step()
{
    // Applying a move notifies components, which may ask for further moves: those wait for the
    // next step, as they always have.
    auto due = std::move(moving);
    moving.clear();
    std::sort(due.begin(), due.end(), [](const Body* l, const Body* r) { return l->Number() < r->Number(); });
    for (Body* body : due)
    {
        body->queued = false;
        body->ApplyPendingMove();
    }
}

void PhysicsWorld::Index(BoxCollider& box)
{
    box.low = box.Min();
    box.high = box.Max();
    const CellRange range = RangeOf(box.low, box.high);
    const BoxCollider::CellSpan span{range.minX, range.minY, range.maxX, range.maxY};
    if (box.inCells)
    {
        if (box.cells == span)
            return;
        Unindex(box);
    }
    for (int x = span.minX; x <= span.maxX; ++x)
        for (int y = span.minY; y <= span.maxY; ++y)
            cells.Add(x, y, &box);
    box.cells = span;
    box.inCells = true;
}

void PhysicsWorld::Unindex(BoxCollider& box)
{
    if (!box.inCells)
        return;
    for (int x = box.cells.minX; x <= box.cells.maxX; ++x)
        for (int y = box.cells.minY; y <= box.cells.maxY; ++y)
            cells.Remove(x, y, &box);
    box.inCells = false;
}

void PhysicsWorld::Remove(BoxCollider& box)
{
    Unindex(box);
    if (auto it = claimOf.find(&box); it != claimOf.end())
        Release(box, it->second);
}

bool PhysicsWorld::Claim(BoxCollider& box, Cell cell)
{
    if (BoxCollider* holder = ClaimantOf(cell, ~LayerMask{0}); holder && holder != &box)
        return false;
    if (auto it = claimOf.find(&box); it != claimOf.end())
        Release(box, it->second);
    if (auto stale = claims.find(cell); stale != claims.end())
        claimOf.erase(stale->second);
    claims[cell] = &box;
    claimOf[&box] = cell;
    return true;
}

void PhysicsWorld::Release(const BoxCollider& box, Cell cell)
{
    auto it = claims.find(cell);
    if (it == claims.end() || it->second != &box)
        return;
    claims.erase(it);
    claimOf.erase(&box);
}

BoxCollider* PhysicsWorld::ClaimantOf(Cell cell, LayerMask mask) const
{
    // Most of the time no piece is stepping: no hashing then.
    if (claims.empty())
        return nullptr;
    auto it = claims.find(cell);
    if (it == claims.end() || (it->second->HitBits() & mask) == 0)
        return nullptr;
    return it->second;
}

void PhysicsWorld::AddGrid(GridCollider& grid)
{
    grids.push_back({&grid});
}
void PhysicsWorld::RemoveGrid(GridCollider& grid)
{
    std::erase_if(grids, [&](const Grid& entry) { return entry.collider == &grid; });
}
void PhysicsWorld::AddBody(Body& body)
{
    body.number = nextBodyNumber++;
}
void PhysicsWorld::RemoveBody(Body& body)
{
    if (body.queued)
        std::erase(moving, &body);
}
void PhysicsWorld::RequestMove(Body& body)
{
    moving.push_back(&body);
}

} // namespace engine
