#include "tutorial/PlayerTutorial.h"

#include "engine/render/Animator.h"
#include "game/GameManager.h"
#include "rules/Player.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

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

bool OnscreenScheme()
{
    TutorialUI* ui = TutorialUI::Instance();
    return ui && ui->IsOnscreenControl();
}

bool SwipeScheme()
{
    TutorialUI* ui = TutorialUI::Instance();
    return ui && ui->IsSwipeControl();
}
} // namespace

void PlayerTutorial::OnStart()
{
    anim = Object().Get<engine::Animator>();
    // Locked until the first window of the script has been read.
    SetIsMoveable(false);
    MovingObject::OnStart();
}

void PlayerTutorial::Hold(engine::Vec2 direction, const char* flag)
{
    if (!OnscreenScheme())
        return;
    animName = flag;
    dir = direction;
}

void PlayerTutorial::MoveUp()
{
    Hold(UP, Player::MOVE_UP);
}
void PlayerTutorial::MoveDown()
{
    Hold(DOWN, Player::MOVE_DOWN);
}
void PlayerTutorial::MoveLeft()
{
    Hold(LEFT, Player::MOVE_LEFT);
}
void PlayerTutorial::MoveRight()
{
    Hold(RIGHT, Player::MOVE_RIGHT);
}
void PlayerTutorial::Stop()
{
    dir = {};
}

void PlayerTutorial::OnFixedStep()
{
    if (!IsMoveable())
    {
        StopAnims();
        return;
    }
    if (IsMoving())
        return;
    StopAnims();
    if (dir.IsZero() || animName.empty())
        return;
    SetFlag(animName, true);
    if (Move<CrateTutorial>(dir, STEP_SECONDS))
        AddToHistory(-dir);
}

void PlayerTutorial::Swipe(engine::Vec2 direction)
{
    if (IsMoving() || !IsMoveable() || !SwipeScheme())
        return;
    SetFlag(FlagOf(direction), true);
    if (Move<CrateTutorial>(direction, STEP_SECONDS))
        AddToHistory(-direction);
}

void PlayerTutorial::SwipeUp()
{
    Swipe(UP);
}
void PlayerTutorial::SwipeDown()
{
    Swipe(DOWN);
}
void PlayerTutorial::SwipeLeft()
{
    Swipe(LEFT);
}
void PlayerTutorial::SwipeRight()
{
    Swipe(RIGHT);
}

void PlayerTutorial::OnCantMove(engine::Component& blocker)
{
    if (!blocker.Object().CompareTag("Crate"))
        return;
    auto* crate = dynamic_cast<CrateTutorial*>(&blocker);
    if (!crate)
        return;
    const engine::Vec2 p = Object().Position().XY();
    const engine::Vec2 c = crate->Object().Position().XY();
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
    if (!crate->Move(static_cast<int>(d.x), static_cast<int>(d.y)))
        return;
    StartRoutine(SmoothMovement(engine::Vec3(p + d, 0), STEP_SECONDS));
    SetFlag(FlagOf(d), true);
    if (TutorialUI* ui = TutorialUI::Instance())
        ui->AddPushesCounter();
    AddToHistory(*crate, -d);
}

void PlayerTutorial::OnMoved()
{
    TutorialUI* ui = TutorialUI::Instance();
    if (firstMove)
    {
        firstMove = false;
        SetIsMoveable(false);
        if (ui)
            ui->ShowTutorial(1);
    }
    if (firstSwipe)
    {
        firstSwipe = false;
        SetIsMoveable(false);
        if (ui)
        {
            ui->ShowTutorial(6);
            ui->SetIsBackMovementButtonEnabled(true);
        }
    }
    if (ui && ui->IsBackMovementButtonClicked())
    {
        ui->SetIsBackMovementButtonClicked(false);
        ui->ShowTutorial(7);
    }
}

void PlayerTutorial::MoveBack(engine::Vec2 position)
{
    Object().SetPosition(engine::Vec3(position, 0));
    TutorialUI* ui = TutorialUI::Instance();
    if (ui && ui->IsBackMovementButtonClicked())
    {
        ui->SetIsBackMovementButtonClicked(false);
        ui->ShowTutorialWithDelay(7, 0.5f);
    }
}

void PlayerTutorial::AddToHistory(engine::Vec2 direction)
{
    if (GameManager* manager = GameManager::Instance())
        manager->AddToHistory(*this, direction);
}

void PlayerTutorial::AddToHistory(CrateTutorial& crate, engine::Vec2 direction)
{
    if (GameManager* manager = GameManager::Instance())
        manager->AddToHistory(*this, crate, direction);
}

void PlayerTutorial::SetAnimName(const std::string& name)
{
    SetFlag(name, true);
}

void PlayerTutorial::StopAnims()
{
    for (const char* flag : {Player::MOVE_UP, Player::MOVE_DOWN, Player::MOVE_LEFT, Player::MOVE_RIGHT})
        SetFlag(flag, false);
}

void PlayerTutorial::SetFlag(const std::string& name, bool value)
{
    if (anim && !name.empty())
        anim->SetBool(name, value);
}

} // namespace Tutorial
