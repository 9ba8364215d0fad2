#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
bool MayHit(const Collider& collider, LayerMask mask)
{
    const GameObject& object = collider.Object();
    return collider.Enabled() && (mask & (1u << object.Layer())) && object.ActiveInHierarchy();
}
} // namespace

PhysicsWorld::CellRange PhysicsWorld::RangeOf(Vec2 low, Vec2 high)
{
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::floor(high.x)), static_cast<int>(std::floor(high.y))};
}

RaycastHit PhysicsWorld::LineCast(Vec2 a, Vec2 b, LayerMask mask) const
{
    RaycastHit best;
    float bestFraction = 2;
    auto consider = [&](const Collider& collider, int x, int y)
    {
        float fraction = 0;
        if (MayHit(collider, mask) && collider.IntersectInCell(a, b, x, y, fraction) &&
            fraction < bestFraction)
        {
            bestFraction = fraction;
            best.collider = const_cast<Collider*>(&collider);
            best.object = &collider.Object();
            best.fraction = fraction;
            best.point = a + (b - a) * fraction;
        }
    };
    // Visit the cells in the order the segment enters them and stop once nothing in a later cell
    // can be nearer than the hit already found (a start inside a box ends the search at once).
    CellRange range =
        RangeOf({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    struct Entry
    {
        float fraction;
        int x, y;
    };
    thread_local std::vector<Entry> visits;
    visits.clear();
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int y = range.minY; y <= range.maxY; ++y)
        {
            float entry = 0;
            Vec2 low{static_cast<float>(x), static_cast<float>(y)};
            if (Collider::IntersectBox(a, b, low, low + Vec2{1, 1}, entry))
                visits.push_back({entry, x, y});
        }
    auto nearer = [](const Entry& l, const Entry& r) { return l.fraction < r.fraction; };
    // A step covers two cells: an insertion sort beats the general one on lists this short.
    if (visits.size() <= 8)
    {
        for (std::size_t i = 1; i < visits.size(); ++i)
            for (std::size_t j = i; j > 0 && nearer(visits[j], visits[j - 1]); --j)
                std::swap(visits[j], visits[j - 1]);
    }
    else
        std::sort(visits.begin(), visits.end(), nearer);
    for (const Entry& visit : visits)
    {
        if (best && bestFraction <= visit.fraction)
            break;
        bool inside = false;
        cells.ForEachIn(visit.x, visit.y,
                        [&](const BoxCollider* box)
                        {
                            consider(*box, visit.x, visit.y);
                            inside = best && bestFraction == 0;
                            return !inside;
                        });
        if (inside)
            return best;
        for (const GridCollider* grid : grids)
            consider(*grid, visit.x, visit.y);
    }
    return best;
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
    const CellRange range = RangeOf(box.Min(), box.Max());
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
