#include "rules/Player.h"

#include "engine/render/Animator.h"
#include "engine/tiles/TileLayer.h"
#include "game/GameManager.h"
#include "rules/Crate.h"
#include "screens/GameUI.h"

#include <cmath>

namespace
{
const engine::Vec2 UP{0, 1}, DOWN{0, -1}, LEFT{-1, 0}, RIGHT{1, 0};

const char* FlagOf(engine::Vec2 direction)
{
    if (direction == UP)
        return Player::MOVE_UP;
    if (direction == DOWN)
        return Player::MOVE_DOWN;
    if (direction == LEFT)
        return Player::MOVE_LEFT;
    return Player::MOVE_RIGHT;
}
} // namespace

void Player::OnStart()
{
    anim = Object().Get<engine::Animator>();
    SetIsMoveable(true);
    MovingObject::OnStart();
}

void Player::Hold(engine::Vec2 direction, const char* flag)
{
    animName = flag;
    dir = direction;
}

void Player::MoveUp()
{
    Hold(UP, MOVE_UP);
}
void Player::MoveDown()
{
    Hold(DOWN, MOVE_DOWN);
}
void Player::MoveLeft()
{
    Hold(LEFT, MOVE_LEFT);
}
void Player::MoveRight()
{
    Hold(RIGHT, MOVE_RIGHT);
}
void Player::Stop()
{
    dir = {};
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
    if (dir.IsZero() || HaveArrows(dir))
        return;
    SetFlag(animName, true);
    if (MovingObject::Move<Crate>(dir, moveTime))
        AddToHistory(-dir);
}

void Player::Swipe(engine::Vec2 direction, const char* flag)
{
    GameManager* manager = GameManager::Instance();
    if (IsMoving() || !manager || !manager->IsSwipeControl())
        return;
    if (HaveArrows(direction))
        return;
    SetFlag(flag, true);
    if (MovingObject::Move<Crate>(direction, moveTime))
        AddToHistory(-direction);
}

void Player::SwipeUp()
{
    Swipe(UP, MOVE_UP);
}
void Player::SwipeDown()
{
    Swipe(DOWN, MOVE_DOWN);
}
void Player::SwipeLeft()
{
    Swipe(LEFT, MOVE_LEFT);
}
void Player::SwipeRight()
{
    Swipe(RIGHT, MOVE_RIGHT);
}

bool Player::HaveArrows(engine::Vec2 direction) const
{
    const engine::TileLayer* arrows = arrowsTilemap.Get();
    if (!arrows)
        return false;
    engine::Vec3 position = Object().Position();
    int cx = static_cast<int>(std::trunc(position.x - 0.5f));
    int cy = static_cast<int>(std::trunc(position.y - 0.5f));
    engine::Cell neighbour;
    if (direction == UP)
        neighbour = {cx, cy + 1};
    else if (direction == DOWN)
        neighbour = {cx, cy - 1};
    else if (direction == LEFT)
        neighbour = {cx - 1, cy};
    else if (direction == RIGHT)
        neighbour = {cx + 1, cy};
    else
        return false;
    return arrows->HasTile(neighbour);
}

void Player::OnCantMove(engine::Component& blocker)
{
    if (!blocker.Object().CompareTag("Crate"))
        return;
    auto* crate = dynamic_cast<Crate*>(&blocker);
    if (!crate)
        return;
    engine::Vec2 p = Object().Position().XY();
    engine::Vec2 c = crate->Object().Position().XY();
    engine::Vec2 d;
    if (p.x < c.x)
        d = RIGHT;
    else if (p.x > c.x)
        d = LEFT;
    else if (p.y < c.y)
        d = UP;
    else if (p.y > c.y)
        d = DOWN;
    else
        return;
    if (!crate->Move(d, crate->moveTime))
        return;
    StartRoutine(SmoothMovement(engine::Vec3(p + d, 0), moveTime));
    SetFlag(FlagOf(d), true);
    if (GameManager* manager = GameManager::Instance())
        manager->AddPushCount();
    if (GameUI* ui = GameUI::Instance())
        ui->UpdatePushesCounterText();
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

void Player::SetAnimName(const std::string& name)
{
    SetFlag(name, true);
}

void Player::StopAnims()
{
    for (const char* flag : {MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT})
        SetFlag(flag, false);
}

void Player::SetFlag(const std::string& name, bool value)
{
    if (anim && !name.empty())
        anim->SetBool(name, value);
}
