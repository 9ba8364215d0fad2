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

bool MayHit(const Collider& collider, LayerMask mask)
{
    return (collider.HitBits() & mask) != 0;
}
} // namespace

PhysicsWorld::CellRange PhysicsWorld::RangeOf(Vec2 low, Vec2 high)
{
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::floor(high.x)), static_cast<int>(std::floor(high.y))};
}

// The nearest hit so far of one cast.
struct PhysicsWorld::Search
{
    Vec2 a, b;
    LayerMask mask;
    RaycastHit best;
    float bestFraction = 2;

    void Take(const Collider& collider, float fraction)
    {
        bestFraction = fraction;
        best.collider = const_cast<Collider*>(&collider);
        best.object = &collider.Object();
        best.fraction = fraction;
        best.point = a + (b - a) * fraction;
    }
};

bool PhysicsWorld::Visit(Search& search, int x, int y, float entry) const
{
    bool inside = false;
    cells.ForEachIn(x, y,
                    [&](const BoxCollider* box)
                    {
                        float fraction = 0;
                        if (MayHit(*box, search.mask) &&
                            box->IntersectIndexed(search.a, search.b, fraction) &&
                            fraction < search.bestFraction)
                            search.Take(*box, fraction);
                        inside = search.best && search.bestFraction == 0;
                        return !inside;
                    });
    if (inside)
        return true;
    // A grid's box in this cell is the cell itself: the segment enters it where it enters the
    // cell, so only whether the cell holds a tile is left to ask.
    if (entry < search.bestFraction)
        for (const GridCollider* grid : grids)
            if (MayHit(*grid, search.mask) && grid->HasTileAt(x, y) && entry < search.bestFraction)
                search.Take(*grid, entry);
    return false;
}

bool PhysicsWorld::StepCast(Search& search) const
{
    const Vec2 a = search.a, b = search.b;
    const bool alongX = a.y == b.y;
    if (!alongX && a.x != b.x)
        return false;
    const float from = alongX ? a.x : a.y, to = alongX ? b.x : b.y;
    const int start = FloorCell(from);
    const int low = std::min(start, FloorCell(to));
    const int high = std::max(start, FloorCell(to));
    // A start on a cell edge enters two cells at once: the general search orders those.
    if (high - low > 1 || static_cast<float>(start) == from)
        return false;
    const int across = FloorCell(alongX ? a.y : a.x);
    auto cell = [&](int along, int& x, int& y)
    {
        x = alongX ? along : across;
        y = alongX ? across : along;
    };
    // The start lies inside its own cell, which the segment so enters at 0, before any other.
    int x = 0, y = 0;
    cell(start, x, y);
    if (Visit(search, x, y, 0) || high == low)
        return true;
    cell(start == low ? high : low, x, y);
    float entry = 0;
    const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
    if (Collider::IntersectBox(a, b, corner, corner + Vec2{1, 1}, entry) &&
        !(search.best && search.bestFraction <= entry))
        Visit(search, x, y, entry);
    return true;
}

RaycastHit PhysicsWorld::LineCast(Vec2 a, Vec2 b, LayerMask mask) const
{
    Search search{a, b, mask, {}, 2};
    // One step along a row or a column, the cast every move makes, takes the short way.
    if (StepCast(search))
        return search.best;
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
        if (search.best && search.bestFraction <= visit.fraction)
            break;
        if (Visit(search, visit.x, visit.y, visit.fraction))
            break;
    }
    return search.best;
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
    auto it = claims.find(cell);
    if (it == claims.end() || !MayHit(*it->second, mask))
        return nullptr;
    return it->second;
}

void PhysicsWorld::AddGrid(GridCollider& grid)
{
    grids.push_back(&grid);
}
void PhysicsWorld::RemoveGrid(GridCollider& grid)
{
    std::erase(grids, &grid);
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
