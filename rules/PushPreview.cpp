/*
 * Plays a push forward one cell at a time without moving anything. Each turn takes the cell just
 * entered and asks the floor rules what happens there; they try further steps through a callback
 * that uses the same test as the first step. The loop ends when the rules bring the crate to an
 * end, or when the trail repeats itself or grows too long.
 */
#include "rules/PushPreview.h"

#include "engine/core/GameObject.h"
#include "rules/Crate.h"
#include "rules/CrateFloor.h"

#include <unordered_set>

namespace
{
engine::Vec2 CentreOf(engine::Cell cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}

// One cell and the way the crate entered it: the state a ride or a slide can come back to.
struct Visit
{
    engine::Cell cell;
    engine::Vec2 way;
    bool operator==(const Visit& other) const { return cell == other.cell && way == other.way; }
};

struct VisitHash
{
    std::size_t operator()(const Visit& visit) const noexcept
    {
        // For one-cell ways the sum gives each its own number: (-1, 0) gives 1, (0, -1) 3, (0, 1)
        // 5 and (1, 0) 7. The 4 keeps it from going negative before the cast to an unsigned type.
        return std::hash<engine::Cell>{}(visit.cell) * 31 +
               static_cast<std::size_t>(visit.way.x * 3 + visit.way.y + 4);
    }
};

// Whether a step of `crate` from the centre `from` one cell `way` would start, as Crate::Move
// decides it: free, or an open hole not already claimed by another crate's step. The pusher is
// taken to stand on `pusherCell`.
std::optional<engine::Vec2> StepFrom(const Crate& crate, const MovingObject& pusher, engine::Cell pusherCell,
                                     engine::Vec2 from, engine::Vec2 way)
{
    const engine::Vec2 to = from + way;
    if (engine::CellUnder(to) == pusherCell)
        return std::nullopt;
    // The cast leaves the pusher's box out, because its real position is not the foreseen one; the
    // test above stands in for it.
    const engine::RaycastHit hit = crate.BlockerOf(from, way, {&pusher});
    if (!hit)
        return to;
    // BlockerOf looks at claims only when its cast meets nothing, so a hole it hit needs the claim
    // asked for separately.
    engine::RaycastHit claimed;
    if (hit.object && hit.object->CompareTag("Hole") && !crate.CellClaimed(to, claimed))
        return to;
    return std::nullopt;
}
} // namespace

std::optional<PushPreview::Trail> PushPreview::Of(const Crate& crate, engine::Direction direction,
                                                  const MovingObject& pusher)
{
    if (!crate.IsMoveable() || !crate.Object().ActiveInHierarchy())
        return std::nullopt;
    const engine::Cell start = engine::CellUnder(crate.Object().Position());
    engine::Vec2 way = engine::VectorOf(direction);
    // Starts from the cell's centre, as a crate that has just set off is already a little away
    // from it.
    std::optional<engine::Vec2> at = StepFrom(crate, pusher, start, CentreOf(start), way);
    if (!at)
        return std::nullopt;
    Trail trail;
    std::unordered_set<Visit, VisitHash> seen;
    for (;;)
    {
        const engine::Cell cell = engine::CellUnder(*at);
        trail.cells.push_back(cell);
        // Crossing an earlier cell by another way is no loop; only the same cell and way together
        // would repeat for ever.
        if (!seen.insert({cell, way}).second || static_cast<int>(trail.cells.size()) >= MAX_CELLS)
        {
            trail.end = End::Loops;
            return trail;
        }
        std::optional<engine::Vec2> next;
        const CrateFloor::Landing landing =
            CrateFloor::Land(crate.FloorAt(engine::Vec3(*at, 0)), crate.Rules(), way,
                             [&](engine::Vec2 go, bool)
                             {
                                 // The way turns only when the step can start, so a refused try
                                 // leaves the old one in force for the next.
                                 next = StepFrom(crate, pusher, start, *at, go);
                                 if (next)
                                     way = go;
                                 return next.has_value();
                             });
        if (landing.falls)
        {
            trail.end = End::Falls;
            return trail;
        }
        switch (landing.then)
        {
        case CrateFloor::Then::Locks:
            trail.end = End::Locks;
            return trail;
        case CrateFloor::Then::Covers:
            trail.end = End::Covers;
            return trail;
        case CrateFloor::Then::Stops:
            trail.end = End::Rests;
            return trail;
        case CrateFloor::Then::Slides:
        case CrateFloor::Then::Rides:
            at = next;
            break;
        }
    }
}
