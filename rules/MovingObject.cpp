#include "rules/MovingObject.h"

#include "engine/app/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tiles/Direction.h"
#include "engine/time/Time.h"
#include "game/PlayEvents.h"

#include <array>
#include <limits>
#include <vector>

namespace
{
engine::PhysicsWorld& Physics()
{
    return engine::Runtime::Current().Physics();
}

// A step's hold on the cell it is heading for, given up on arrival or with the routine's frame
// (a step that stops for good because its object went away).
class StepClaim
{
public:
    StepClaim(engine::BoxCollider* box, engine::Cell cell) : box(box), cell(cell)
    {
        if (box)
            Physics().Claim(*box, cell);
    }
    ~StepClaim() { Release(); }
    StepClaim(const StepClaim&) = delete;
    StepClaim& operator=(const StepClaim&) = delete;

    void Release()
    {
        // The routine's frame can outlive the collider or the runtime, so both are tested before
        // the claim is given back. Clearing the box afterwards turns the destructor's second call
        // into a no-op.
        if (engine::BoxCollider* held = box.Get(); held && engine::Runtime::Exists())
            Physics().Release(*held, cell);
        box = nullptr;
    }

private:
    engine::Ref<engine::BoxCollider> box;
    engine::Cell cell;
};
// The boxes a piece's own tests look past (its own and those of pieces going back with it): a
// cast passes through them as though they were switched off, with no switching. A handful are
// kept in place; more go aside.
class LeftOut
{
public:
    void Add(const engine::BoxCollider* box)
    {
        if (!box)
            return;
        if (count < few.size())
            few[count] = box;
        else
            AddAside(box);
        ++count;
    }
    engine::IgnoredColliders Colliders() const
    {
        if (many.empty())
            return {few.data(), count};
        return {many.data(), many.size()};
    }

private:
    // Apart, so that the usual few are added in place with no call.
    [[gnu::noinline]] void AddAside(const engine::BoxCollider* box)
    {
        if (many.empty())
            many.assign(few.begin(), few.end());
        many.push_back(box);
    }

    std::array<const engine::Collider*, 4> few{};
    std::size_t count = 0;
    std::vector<const engine::Collider*> many;
};
} // namespace

// The collider and body pointers stay null in a copy, because they belong to the source's object;
// OnStart looks up the copy's own.
MovingObject::MovingObject(const MovingObject& other)
    : Component(other), moveTime(other.moveTime), blockingLayer(other.blockingLayer),
      isMoving(other.isMoving), isMoveable(other.isMoveable)
{
}

void MovingObject::SetIsMoving(bool value)
{
    if (isMoving == value)
        return;
    isMoving = value;
    OnMovingChanged();
}

void MovingObject::OnStart()
{
    boxCollider = Object().Get<engine::BoxCollider>();
    rb2D = Object().Get<engine::Body>();
}

bool MovingObject::AttemptMove(float horizontal, float vertical, engine::RaycastHit& hit, float seconds)
{
    return AttemptMove(engine::Vec2{horizontal, vertical}, hit, seconds);
}

bool MovingObject::AttemptMove(engine::Vec2 dir, engine::RaycastHit& hit, float seconds)
{
    const engine::Vec2 start = Object().Position().XY();
    hit = BlockerOf(start, dir);
    if (hit)
        return false;
    StartRoutine(SmoothMovement(engine::Vec3(start + dir, 0), seconds));
    return true;
}

engine::RaycastHit MovingObject::BlockerOf(engine::Vec2 from, engine::Vec2 dir,
                                           std::initializer_list<const MovingObject*> besides) const
{
    const engine::Vec2 end = from + dir;
    LeftOut left;
    left.Add(boxCollider);
    for (const MovingObject* piece : besides)
        if (piece && piece != this)
            left.Add(piece->boxCollider);
    engine::RaycastHit hit = Physics().LineCast(from, end, blockingLayer, left.Colliders());
    if (!hit)
        CellClaimed(end, hit);
    return hit;
}

bool MovingObject::CellClaimed(engine::Vec2 position, engine::RaycastHit& hit) const
{
    if (!Physics().HoldsClaims())
        return false;
    engine::BoxCollider* claimant = Physics().ClaimantOf(engine::CellUnder(position), blockingLayer);
    if (!claimant || claimant == boxCollider)
        return false;
    hit.collider = claimant;
    hit.object = &claimant->Object();
    hit.fraction = 1;
    hit.point = position;
    return true;
}

bool MovingObject::CellTaken(engine::Vec2 position, std::initializer_list<const MovingObject*> besides) const
{
    LeftOut left;
    left.Add(boxCollider);
    for (const MovingObject* piece : besides)
        if (piece)
            left.Add(piece->boxCollider);
    // A cast of no length finds whatever covers the point.
    if (Physics().LineCast(position, position, blockingLayer, left.Colliders()))
        return true;
    if (!Physics().HoldsClaims())
        return false;
    engine::BoxCollider* claimant = Physics().ClaimantOf(engine::CellUnder(position), blockingLayer);
    if (!claimant)
        return false;
    if (claimant == boxCollider)
        return false;
    for (const MovingObject* piece : besides)
        if (piece && claimant == piece->boxCollider)
            return false;
    return true;
}

engine::Routine MovingObject::SmoothMovement(engine::Vec3 end, float seconds)
{
    const engine::Vec2 target = end.XY();
    StepClaim claim(boxCollider, engine::CellUnder(target));
    float sqrRemainingDistance = (Object().Position().XY() - target).SqrMagnitude();
    const float inverseMoveTime = 1 / seconds;
    bool told = false;
    while (sqrRemainingDistance > std::numeric_limits<float>::denorm_min() && isMoveable)
    {
        SetIsMoving(true);
        if (!told)
        {
            told = true;
            PlayEvents::PieceStepping(Object(), target);
        }
        engine::Vec2 from = rb2D ? rb2D->Position() : Object().Position().XY();
        float step = inverseMoveTime * engine::Runtime::Current().GetTime().DeltaTime();
        engine::Vec2 next = engine::Vec2::MoveTowards(from, target, step);
        if (rb2D)
            rb2D->MovePosition(next);
        else
            Object().SetPosition(engine::Vec3(next, 0));
        sqrRemainingDistance = (Object().Position().XY() - target).SqrMagnitude();
        co_await engine::EndOfFrame{};
    }
    SetIsMoving(false);
    // The step is over (arrived, so its own box covers the cell, or cut short).
    claim.Release();
    OnMoved();
}
