#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Whether a cast against `mask` that leaves out the colliders in `ignored` counts `collider`.
inline bool Counts(const Collider& collider, LayerMask mask, IgnoredColliders ignored)
{
    if ((collider.HitBits() & mask) == 0)
        return false;
    for (const Collider* left : ignored)
        if (left == &collider)
            return false;
    return true;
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

// The nearest hit so far of one cast. The hit itself is only put together once the search is
// over, so passing by boxes and tiles writes no more than two words.
struct PhysicsWorld::Search
{
    Vec2 a, b;
    LayerMask mask;
    IgnoredColliders ignored;
    const Collider* nearest = nullptr;
    float bestFraction = 2;

    bool Counts(const Collider& collider) const { return engine::Counts(collider, mask, ignored); }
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
            if (!grid.gone && search.Counts(*grid.collider) && grid.collider->HasTileAt(x, y))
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
// and one slab along, in the same arithmetic and so with the same result; 2 where it misses.
template <int AXIS> inline float MeetAlong(float from, float delta, float side, Vec2 low, Vec2 high)
{
    if (side < Coordinate<1 - AXIS>(low) || side > Coordinate<1 - AXIS>(high))
        return 2;
    const float lowAlong = Coordinate<AXIS>(low), highAlong = Coordinate<AXIS>(high);
    if (delta == 0)
        return from < lowAlong || from > highAlong ? 2 : 0;
    const float t0 = Over(lowAlong - from, delta), t1 = Over(highAlong - from, delta);
    // As plain choices: std::min and std::max hand back references, which keeps the values in
    // memory.
    const float nearer = t1 < t0 ? t1 : t0, farther = t1 < t0 ? t0 : t1;
    const float enter = 0 < nearer ? nearer : 0;
    const float leave = farther < 1 ? farther : 1;
    return enter > leave ? 2 : enter;
}

// Where a step enters the cell `along` along and `across` across; 2 for nowhere.
template <int AXIS> inline float EntryInto(int along, int across, float from, float delta, float side)
{
    const float corner = static_cast<float>(along), sideCorner = static_cast<float>(across);
    const Vec2 low = AXIS == 0 ? Vec2{corner, sideCorner} : Vec2{sideCorner, corner};
    return MeetAlong<AXIS>(from, delta, side, low, low + Vec2{1, 1});
}
} // namespace

template <int AXIS> float PhysicsWorld::Meet(const BoxCollider& box, float from, float delta, float side)
{
    return MeetAlong<AXIS>(from, delta, side, box.low, box.high);
}

template <int AXIS>
PhysicsWorld::Nearest PhysicsWorld::OthersInCell(Cell cell, float from, float delta, float side,
                                                 LayerMask mask, IgnoredColliders ignored,
                                                 Nearest nearest) const
{
    cells.ForEachAfterFirst(cell.x, cell.y,
                            [&](const BoxCollider* box)
                            {
                                if (Counts(*box, mask, ignored))
                                    if (const float t = Meet<AXIS>(*box, from, delta, side);
                                        t < nearest.fraction)
                                        nearest = {box, t};
                                return nearest.fraction != 0;
                            });
    return nearest;
}

template <bool MARKS_ONLY>
PhysicsWorld::TilePair PhysicsWorld::TilesIn(Cell here, Cell there, ColliderCells::TileMarks marksHere,
                                             ColliderCells::TileMarks marksThere, LayerMask mask,
                                             IgnoredColliders ignored) const
{
    TilePair found;
    for (const Grid& known : grids)
    {
        bool inHere = false, inThere = false;
        if (known.mark != NO_MARK)
        {
            inHere = ((marksHere >> known.mark) & 1) != 0;
            inThere = ((marksThere >> known.mark) & 1) != 0;
        }
        else if constexpr (!MARKS_ONLY)
        {
            const TileGrid* tiles = known.gone    ? nullptr
                                    : known.tiles ? known.tiles
                                                  : (known.tiles = known.collider->Tiles());
            if (tiles)
            {
                const TileGrid::Pair has = tiles->HasTiles(here, there);
                inHere = has.first;
                inThere = has.second;
            }
        }
        if (!(inHere || inThere) || !Counts(*known.collider, mask, ignored))
            continue;
        if (inHere)
            return {known.collider, nullptr};
        if (!found.there)
            found.there = known.collider;
    }
    return found;
}

template <int AXIS>
PhysicsWorld::Nearest PhysicsWorld::StepSearch(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const
{
    constexpr int ACROSS = 1 - AXIS;
    const float from = Coordinate<AXIS>(a), to = Coordinate<AXIS>(b);
    const int start = FloorCell(from), end = FloorCell(to);
    // A start on a cell edge enters two cells at once: the general search orders those.
    if (static_cast<unsigned>(end) - static_cast<unsigned>(start) + 1u > 2u ||
        static_cast<float>(start) == from)
        return NOT_TAKEN;
    const float side = Coordinate<ACROSS>(a);
    const int across = FloorCell(side);
    const Cell here = AXIS == 0 ? Cell{start, across} : Cell{across, start};
    const Cell there = AXIS == 0 ? Cell{end, across} : Cell{across, end};
    const float delta = to - from;
    // Both cells at once: they mostly share their chunks. Cells seldom hold more than one box:
    // the others are looked up aside.
    const ColliderCells::Pair in = cells.InBoth(here.x, here.y, there.x, there.y);
    // The start lies inside its own cell, which the segment so enters at 0, before any other; a
    // start inside a box ends the search, as nothing can be nearer.
    Nearest nearest{nullptr, 2};
    if (in.first)
    {
        if (Counts(*in.first, mask, ignored))
            if (const float t = Meet<AXIS>(*in.first, from, delta, side); t < nearest.fraction)
                nearest = {in.first, t};
        if (in.firstCrowded && nearest.fraction != 0)
            nearest = OthersInCell<AXIS>(here, from, delta, side, mask, ignored, nearest);
        if (nearest.fraction == 0)
            return nearest;
    }
    // A grid's box in a cell is the cell itself, entered where the cell is, after the boxes in it.
    TilePair tiles;
    if ((in.firstTiles | in.secondTiles) != 0 || unmarkedGrids != 0)
        tiles = TilesIn<false>(here, there, in.firstTiles, in.secondTiles, mask, ignored);
    if (tiles.here)
        return {tiles.here, 0};
    if (end == start)
        return nearest;
    const float entry = EntryInto<AXIS>(end, across, from, delta, side);
    if (entry > 1 || nearest.fraction <= entry)
        return nearest;
    if (in.second)
    {
        if (Counts(*in.second, mask, ignored))
            if (const float t = Meet<AXIS>(*in.second, from, delta, side); t < nearest.fraction)
                nearest = {in.second, t};
        if (in.secondCrowded && nearest.fraction != 0)
            nearest = OthersInCell<AXIS>(there, from, delta, side, mask, ignored, nearest);
    }
    if (tiles.there && entry < nearest.fraction)
        return {tiles.there, entry};
    return nearest;
}

template <int AXIS, int SIGN>
PhysicsWorld::Nearest PhysicsWorld::StepFromMiddle(float from, float side, LayerMask mask,
                                                   IgnoredColliders ignored) const
{
    // Only from a cell's middle is every fraction on the way known. Within a few million cells of
    // the origin a float holds the middles and their edges exactly: a middle less a half is then
    // a whole number, which truncating gives exactly, and the end, one unit on, lies half a cell
    // from any edge, so its cell is the next one.
    constexpr int EXACT_CELLS = 1 << 22;
    const float edge = from - 0.5f;
    const int start = static_cast<int>(edge);
    if (edge != static_cast<float>(start) ||
        static_cast<unsigned>(start) + EXACT_CELLS >= static_cast<unsigned>(2 * EXACT_CELLS))
        return NOT_TAKEN;
    const int across = FloorCell(side), end = start + SIGN;
    const Cell here = AXIS == 0 ? Cell{start, across} : Cell{across, start};
    const Cell there = AXIS == 0 ? Cell{end, across} : Cell{across, end};
    // Only what needs no call is answered here: crowded cells go the general way.
    const ColliderCells::Pair in = cells.InBoth<true>(here.x, here.y, there.x, there.y);
    if (in.firstCrowded | in.secondCrowded)
        return NOT_TAKEN;
    // The start lies inside its own cell, entered at 0 before any other; a start inside a box
    // ends the search, as nothing can be nearer.
    Nearest nearest{nullptr, 2};
    if (in.first && Counts(*in.first, mask, ignored))
        if (const float t = Meet<AXIS>(*in.first, from, SIGN, side); t < nearest.fraction)
        {
            nearest = {in.first, t};
            if (t == 0)
                return nearest;
        }
    TilePair tiles;
    if ((in.firstTiles | in.secondTiles) != 0)
    {
        tiles = TilesIn<true>(here, there, in.firstTiles, in.secondTiles, mask, ignored);
        if (tiles.here)
            return {tiles.here, 0};
    }
    // The next cell is entered half way, exactly: both its edges lie a half and one and a half
    // cells away, which a float holds without rounding.
    constexpr float ENTRY = 0.5f;
    if (nearest.fraction <= ENTRY)
        return nearest;
    if (in.second && Counts(*in.second, mask, ignored))
        if (const float t = Meet<AXIS>(*in.second, from, SIGN, side); t < nearest.fraction)
            nearest = {in.second, t};
    if (tiles.there && ENTRY < nearest.fraction)
        return {tiles.there, ENTRY};
    return nearest;
}

PhysicsWorld::Nearest PhysicsWorld::SlowCast(Vec2 a, Vec2 b, LayerMask mask, IgnoredColliders ignored) const
{
    const Nearest step = a.y == b.y   ? StepSearch<0>(a, b, mask, ignored)
                         : a.x == b.x ? StepSearch<1>(a, b, mask, ignored)
                                      : NOT_TAKEN;
    if (step.fraction >= 0)
        return step;
    Search search{a, b, mask, ignored};
    CoverCast(search);
    return {search.nearest, search.bestFraction};
}

PhysicsWorld::Nearest PhysicsWorld::QuickCast(const Vec2& a, const Vec2& b, LayerMask mask,
                                              IgnoredColliders ignored) const
{
    if ((unmarkedGrids | cells.Unlisted()) != 0)
        return NOT_TAKEN;
    if (a.y == b.y)
    {
        const float delta = b.x - a.x;
        if (delta == 1)
            return StepFromMiddle<0, 1>(a.x, a.y, mask, ignored);
        if (delta == -1)
            return StepFromMiddle<0, -1>(a.x, a.y, mask, ignored);
    }
    else if (a.x == b.x)
    {
        const float delta = b.y - a.y;
        if (delta == 1)
            return StepFromMiddle<1, 1>(a.y, a.x, mask, ignored);
        if (delta == -1)
            return StepFromMiddle<1, -1>(a.y, a.x, mask, ignored);
    }
    return NOT_TAKEN;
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
    // A grid collider that came before its tiles is read from its grid until they are marked.
    if (unmarkedGrids != 0)
        MarkWaitingGrids();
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

PhysicsWorld::~PhysicsWorld()
{
    for (const Grid& grid : grids)
        if (grid.mark != NO_MARK)
            grid.tiles->Unwatch(this);
}

void PhysicsWorld::AddGrid(GridCollider& grid)
{
    grids.push_back({&grid});
    ++unmarkedGrids;
    MarkGrid(grids.back());
}

void PhysicsWorld::RemoveGrid(GridCollider& grid)
{
    const auto it =
        std::find_if(grids.begin(), grids.end(), [&](const Grid& entry) { return entry.collider == &grid; });
    if (it == grids.end())
        return;
    UnmarkGrid(*it);
    grids.erase(it);
}

void PhysicsWorld::MarkGrid(Grid& grid)
{
    if (grid.mark != NO_MARK || grid.gone)
        return;
    if (!grid.tiles)
        grid.tiles = grid.collider->Tiles();
    const int mark = std::countr_one(usedMarks);
    if (!grid.tiles || mark >= ColliderCells::TILE_MARKS || !grid.tiles->Watch(this))
        return;
    usedMarks = static_cast<ColliderCells::TileMarks>(usedMarks | (1u << mark));
    grid.mark = mark;
    --unmarkedGrids;
    MarkTiles(*grid.tiles, mark);
}

void PhysicsWorld::MarkTiles(const TileGrid& tiles, int mark)
{
    tiles.ForEach([&](Cell cell, const TileRef&) { cells.MarkTile(cell.x, cell.y, mark, true); });
}

void PhysicsWorld::FreeMark(Grid& grid)
{
    usedMarks = static_cast<ColliderCells::TileMarks>(usedMarks & ~(1u << grid.mark));
    grid.mark = NO_MARK;
}

void PhysicsWorld::UnmarkGrid(Grid& grid)
{
    if (grid.mark == NO_MARK)
    {
        if (!grid.gone)
            --unmarkedGrids;
        return;
    }
    cells.ClearTileMarks(grid.mark);
    FreeMark(grid);
    const bool watchedBesides =
        std::any_of(grids.begin(), grids.end(),
                    [&](const Grid& other)
                    { return &other != &grid && other.tiles == grid.tiles && other.mark != NO_MARK; });
    if (!watchedBesides)
        grid.tiles->Unwatch(this);
}

void PhysicsWorld::OnTileFilled(const TileGrid& tiles, Cell cell, bool filled)
{
    for (const Grid& grid : grids)
        if (grid.tiles == &tiles && grid.mark != NO_MARK)
            cells.MarkTile(cell.x, cell.y, grid.mark, filled);
}

void PhysicsWorld::OnTilesReplaced(const TileGrid& tiles, bool gone)
{
    for (Grid& grid : grids)
    {
        if (grid.tiles != &tiles)
            continue;
        const bool marked = grid.mark != NO_MARK;
        if (marked)
            cells.ClearTileMarks(grid.mark);
        if (!gone)
        {
            if (marked)
                MarkTiles(tiles, grid.mark);
            continue;
        }
        if (marked)
            FreeMark(grid);
        else if (!grid.gone)
            --unmarkedGrids;
        grid.tiles = nullptr;
        grid.gone = true;
    }
}

void PhysicsWorld::MarkWaitingGrids()
{
    for (Grid& grid : grids)
        MarkGrid(grid);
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
