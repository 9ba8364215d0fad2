/*
 * Turns held directions, swipes and tapped cells into single steps and pushes. OnFixedStep serves
 * the held direction first and a tapped walk only when none is held, while Swipe and StepAgain act
 * at once. A push happens inside MovingObject::Move, which calls OnCantMove with the crate in the
 * way and then returns false, so false does not mean that nothing moved. For the same reason
 * OnCantMove records pushes itself, and callers record a plain step only when Move returned true.
 */
#include "rules/Player.h"

#include "engine/tiles/TileLayer.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/Crate.h"
#include "rules/WalkRoute.h"

#include <algorithm>
#include <cstdlib>

using engine::Direction;

void Player::OnStart()
{
    SetIsMoveable(true);
    Walker::OnStart();
}

void Player::Hold(Direction direction)
{
    HoldDirection(direction);
}

void Player::OnFixedStep()
{
    if (!IsMoveable())
    {
        CancelWalk();
        StopAnims();
        return;
    }
    if (IsMoving())
        return;
    StopAnims();
    if (dir.IsZero() && WalkOn())
        return;
    if (dir.IsZero())
    {
        blockedWay = {};
        return;
    }
    if (HaveArrows(dir))
    {
        TellBlocked(dir);
        return;
    }
    SetFlag(animName, true);
    const bool stepped = MovingObject::Move<Crate>(dir, moveTime);
    if (stepped)
        AddToHistory(-dir);
    TellOutcome(stepped, dir);
}

void Player::Swipe(Direction direction)
{
    // A swipe is a new input even when it cannot act: it ends a walk to a tapped cell.
    CancelWalk();
    GameManager* manager = GameManager::Instance();
    if (IsMoving() || !manager || !manager->IsSwipeControl())
        return;
    StepOrPush(direction);
}

void Player::StepOrPush(Direction direction)
{
    const engine::Vec2 step = engine::VectorOf(direction);
    // Every refused swipe is a bump of its own.
    blockedWay = {};
    if (HaveArrows(step))
    {
        TellBlocked(step);
        return;
    }
    SetFlag(FlagOf(direction), true);
    const bool stepped = MovingObject::Move<Crate>(step, moveTime);
    if (stepped)
        AddToHistory(-step);
    TellOutcome(stepped, step);
}

bool Player::WalkOn()
{
    if (tapped)
    {
        const engine::Cell goal = *tapped;
        // Cleared before it is acted on, so one tap is taken up once. A tap that pushed a crate
        // leaves the player moving, and that uses up this fixed step.
        tapped.reset();
        TakeUpTap(goal);
        if (IsMoving())
            return true;
    }
    if (route.empty())
        return false;
    // The route is stored last step first, so the next one comes off the back: right, right, up is
    // held as up, right, right.
    const Direction next = route.back();
    route.pop_back();
    const engine::Vec2 step = engine::VectorOf(next);
    if (HaveArrows(step))
    {
        CancelWalk();
        TellBlocked(step);
        return true;
    }
    SetFlag(FlagOf(next), true);
    // Asked for walls only, so that a crate that has come into the way stops the walk unpushed.
    const bool stepped = MovingObject::Move<Wall>(step, moveTime);
    if (stepped)
        AddToHistory(-step);
    else
        CancelWalk();
    TellOutcome(stepped, step);
    return true;
}

void Player::TakeUpTap(engine::Cell goal)
{
    const engine::Cell here = engine::CellUnder(Object().Position());
    const int dx = goal.x - here.x;
    const int dy = goal.y - here.y;
    // True only for the four side neighbours: from (3, 2), the goal (4, 2) gives 1 and counts,
    // while the diagonal (4, 3) gives 2 and is left to the route search.
    if (std::abs(dx) + std::abs(dy) == 1)
    {
        const engine::Vec2 step{static_cast<float>(dx), static_cast<float>(dy)};
        // Looks without acting, so that only a crate leads to a push; a free neighbour is walked
        // to by a route like any other cell.
        const engine::RaycastHit hit = BlockerOf(Object().Position().XY(), step);
        if (hit && hit.object->CompareTag("Crate"))
        {
            StepOrPush(*engine::DirectionOf(step));
            return;
        }
    }
    route = WalkRoute::Find(*this, goal);
    std::reverse(route.begin(), route.end());
}

bool Player::StepAgain(engine::Vec2 step)
{
    if (IsMoving() || !IsMoveable())
        return false;
    // A step that is no direction, such as zero, is refused here. Unlike StepOrPush, this method
    // tells no bump when it is refused.
    std::optional<Direction> direction = engine::DirectionOf(step);
    if (!direction || HaveArrows(step))
        return false;
    SetFlag(FlagOf(*direction), true);
    if (MovingObject::Move<Crate>(step, moveTime))
    {
        AddToHistory(-step);
        return true;
    }
    // A push starts the player's step from the crate's reaction.
    return IsMoving();
}

bool Player::HaveArrows(engine::Vec2 step) const
{
    const engine::TileLayer* arrows = arrowsTilemap.Get();
    std::optional<Direction> direction = engine::DirectionOf(step);
    if (!arrows || !direction)
        return false;
    return arrows->HasTile(engine::Neighbour(engine::CellUnder(Object().Position()), *direction));
}

void Player::OnCantMove(engine::Component& blocker)
{
    // WalkOn asks Move for walls, so a wall can arrive here too, and it must not be treated as a
    // push.
    if (!blocker.Object().CompareTag("Crate"))
        return;
    auto* crate = dynamic_cast<Crate*>(&blocker);
    if (!crate)
        return;
    std::optional<Direction> towards = TowardsPiece(*crate);
    if (!towards)
        return;
    const engine::Vec2 d = engine::VectorOf(*towards);
    // The crate has to start first: if it is blocked, the player stays put and nothing is counted
    // or recorded. Each piece moves at its own moveTime.
    if (!crate->Move(d, crate->moveTime))
        return;
    FollowPush(*towards, moveTime);
    PlayEvents::CratePushed(*crate);
    if (GameManager* manager = GameManager::Instance())
    {
        manager->AddPushCount();
        PlayEvents::PushesChanged(manager->PushCount());
    }
    AddToHistory(*crate, -d);
}

bool Player::Move(int horizontal, int vertical)
{
    return Move(engine::Vec2{static_cast<float>(horizontal), static_cast<float>(vertical)});
}

bool Player::Move(engine::Vec2 direction)
{
    if (IsMoving() || !IsMoveable() || HaveArrows(direction))
        return false;
    // Asking for walls first means a crate in the way is not pushed by this call; the second call
    // then pushes it. Such a push is still counted and recorded in OnCantMove, while a plain step
    // from here is not.
    if (!MovingObject::Move<Wall>(direction, moveTime))
        MovingObject::Move<Crate>(direction, moveTime);
    return IsMoving();
}

void Player::MoveBack(engine::Vec2 position)
{
    // Read before the player is put back, because the event reports where it was taken from.
    const engine::Vec2 from = Object().Position().XY();
    Object().SetPosition(engine::Vec3(position, 0));
    PlayEvents::PieceTakenBack(Object(), from);
}

void Player::AddToHistory(engine::Vec2 direction)
{
    // Without a game manager the step still takes place and just leaves no record.
    if (GameManager* manager = GameManager::Instance())
        manager->AddToHistory(*this, direction);
}

void Player::AddToHistory(Crate& crate, engine::Vec2 direction)
{
    if (GameManager* manager = GameManager::Instance())
        manager->AddToHistory(*this, crate, direction);
}
