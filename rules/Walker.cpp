/*
 * Holds what a steered piece is asked to do, either a held direction or a tapped cell with the
 * steps towards it, and shows and announces what came of it. Holding a direction or stopping drops
 * the walk, while a tap only replaces the cell and the steps left. The steering subclass reads
 * this state and makes the moves.
 */
#include "rules/Walker.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/PlayEvents.h"

using engine::Direction;

const char* Walker::FlagOf(Direction direction)
{
    switch (direction)
    {
    case Direction::Up:
        return MOVE_UP;
    case Direction::Down:
        return MOVE_DOWN;
    case Direction::Left:
        return MOVE_LEFT;
    case Direction::Right:
        break;
    }
    return MOVE_RIGHT;
}

void Walker::OnStart()
{
    anim = Object().Get<engine::Animator>();
    // The base looks up the box and body that steps use; without this call both would stay null.
    MovingObject::OnStart();
}

void Walker::HoldDirection(Direction direction)
{
    CancelWalk();
    animName = FlagOf(direction);
    dir = engine::VectorOf(direction);
}

void Walker::Stop()
{
    dir = {};
    CancelWalk();
}

void Walker::Tap(engine::Cell cell)
{
    route.clear();
    tapped = cell;
}

void Walker::CancelWalk()
{
    tapped.reset();
    route.clear();
}

std::optional<Direction> Walker::TowardsPiece(const engine::Component& piece) const
{
    return engine::DirectionTowards(Object().Position().XY(), piece.Object().Position().XY());
}

void Walker::FollowPush(Direction direction, float seconds)
{
    // The target is counted from where the walker is now, so this must be called while it rests at
    // a cell centre.
    const engine::Vec2 into = Object().Position().XY() + engine::VectorOf(direction);
    StartRoutine(SmoothMovement(engine::Vec3(into, 0), seconds));
    SetFlag(FlagOf(direction), true);
}

void Walker::SetAnimName(const std::string& name)
{
    SetFlag(name, true);
}

void Walker::StopAnims()
{
    for (const char* flag : {MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT})
        SetFlag(flag, false);
}

void Walker::SetFlag(const std::string& name, bool value)
{
    // Does nothing before OnStart has found an animator, or for a name that is still empty.
    if (anim && !name.empty())
        anim->SetBool(name, value);
}

void Walker::TellOutcome(bool stepped, engine::Vec2 way)
{
    if (stepped)
    {
        blockedWay = {};
        PlayEvents::PlayerStepped();
    }
    // A push has started the walker's own step by now; only a refused move leaves it standing.
    else if (IsMoving())
        blockedWay = {};
    else
        TellBlocked(way);
}

void Walker::TellBlocked(engine::Vec2 way)
{
    // A direction held against a wall is tried at every fixed step: one bump is enough.
    if (!blockedWay.IsZero() && blockedWay.NearlyEquals(way))
        return;
    blockedWay = way;
    PlayEvents::PlayerBlocked(Object(), way);
}
