#include "rules/MovingObject.h"

#include "engine/app/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

#include <limits>

MovingObject::MovingObject(const MovingObject& other)
    : Component(other), moveTime(other.moveTime), blockingLayer(other.blockingLayer),
      isMoving(other.isMoving), isMoveable(other.isMoveable)
{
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
    engine::Vec2 start = Object().Position().XY();
    engine::Vec2 end = start + dir;
    if (boxCollider)
        boxCollider->SetEnabled(false);
    hit = engine::Runtime::Current().Physics().LineCast(start, end, blockingLayer);
    if (boxCollider)
        boxCollider->SetEnabled(true);
    if (hit)
        return false;
    StartRoutine(SmoothMovement(engine::Vec3(end, 0), seconds));
    return true;
}

engine::Routine MovingObject::SmoothMovement(engine::Vec3 end, float seconds)
{
    const engine::Vec2 target = end.XY();
    float sqrRemainingDistance = (Object().Position().XY() - target).SqrMagnitude();
    const float inverseMoveTime = 1 / seconds;
    while (sqrRemainingDistance > std::numeric_limits<float>::denorm_min() && isMoveable)
    {
        isMoving = true;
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
    isMoving = false;
    OnMoved();
}
