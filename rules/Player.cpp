#include "rules/Player.h"

#include "engine/tiles/TileLayer.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/Crate.h"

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
        StopAnims();
        return;
    }
    if (IsMoving())
        return;
    StopAnims();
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

void Player::TellOutcome(bool stepped, engine::Vec2 way)
{
    if (stepped)
    {
        blockedWay = {};
        PlayEvents::PlayerStepped();
    }
    // A push has started the player's own step by now; only a refused move leaves it standing.
    else if (IsMoving())
        blockedWay = {};
    else
        TellBlocked(way);
}

void Player::TellBlocked(engine::Vec2 way)
{
    // A direction held against a wall is tried at every fixed step: one bump is enough.
    if (!blockedWay.IsZero() && blockedWay.NearlyEquals(way))
        return;
    blockedWay = way;
    PlayEvents::PlayerBlocked();
}

void Player::Swipe(Direction direction)
{
    GameManager* manager = GameManager::Instance();
    if (IsMoving() || !manager || !manager->IsSwipeControl())
        return;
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

bool Player::StepAgain(engine::Vec2 step)
{
    if (IsMoving() || !IsMoveable())
        return false;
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
    if (!blocker.Object().CompareTag("Crate"))
        return;
    auto* crate = dynamic_cast<Crate*>(&blocker);
    if (!crate)
        return;
    std::optional<Direction> towards = TowardsPiece(*crate);
    if (!towards)
        return;
    const engine::Vec2 d = engine::VectorOf(*towards);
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
    if (!MovingObject::Move<Wall>(direction, moveTime))
        MovingObject::Move<Crate>(direction, moveTime);
    return IsMoving();
}

void Player::MoveBack(engine::Vec2 position)
{
    Object().SetPosition(engine::Vec3(position, 0));
}

void Player::AddToHistory(engine::Vec2 direction)
{
    if (GameManager* manager = GameManager::Instance())
        manager->AddToHistory(*this, direction);
}

void Player::AddToHistory(Crate& crate, engine::Vec2 direction)
{
    if (GameManager* manager = GameManager::Instance())
        manager->AddToHistory(*this, crate, direction);
}
