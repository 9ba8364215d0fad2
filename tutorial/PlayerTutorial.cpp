/*
 * Walks the tutorial player and turns the ends of his movements into moments of the script.
 * OnFixedStep serves a held direction and Swipe a single step, while OnCantMove turns a crate in
 * the way into a push. OnMoved and MoveBack share the unanswered undo press kept in TutorialUI:
 * the one that finds it set clears it and shows the window.
 */
#include "tutorial/PlayerTutorial.h"

#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

namespace
{
using engine::Direction;

// Without a controller both scheme tests are false, so Hold and Swipe are ignored.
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
    // Locked until the first window of the script has been read.
    SetIsMoveable(false);
    Walker::OnStart();
}

void PlayerTutorial::Hold(Direction direction)
{
    if (OnscreenScheme())
        HoldDirection(direction);
}

void PlayerTutorial::OnFixedStep()
{
    // The lock is tested before the movement, so the walking animation is stopped even if a step
    // is still under way.
    if (!IsMoveable())
    {
        StopAnims();
        return;
    }
    if (IsMoving())
        return;
    StopAnims();
    if (dir.IsZero() || animName.empty())
    {
        // With nothing held, the remembered blocked way is forgotten, so walking into the same
        // obstacle again counts as a new bump.
        blockedWay = {};
        return;
    }
    SetFlag(animName, true);
    const bool stepped = Move<CrateTutorial>(dir, STEP_SECONDS);
    // Only a step that started is recorded, so undo is never spent on a refused one. The way back
    // is handed over: a step of (1, 0) gives (-1, 0).
    if (stepped)
        AddToHistory(-dir);
    TellOutcome(stepped, dir);
}

void PlayerTutorial::Swipe(Direction direction)
{
    // A swipe made during a step is dropped, not kept for later.
    if (IsMoving() || !IsMoveable() || !SwipeScheme())
        return;
    const engine::Vec2 step = engine::VectorOf(direction);
    // Every refused swipe is a bump of its own.
    blockedWay = {};
    SetFlag(FlagOf(direction), true);
    const bool stepped = Move<CrateTutorial>(step, STEP_SECONDS);
    if (stepped)
        AddToHistory(-step);
    TellOutcome(stepped, step);
}

void PlayerTutorial::OnCantMove(engine::Component& blocker)
{
    if (!blocker.Object().CompareTag("Crate"))
        return;
    auto* crate = dynamic_cast<CrateTutorial*>(&blocker);
    if (!crate)
        return;
    std::optional<Direction> towards = TowardsPiece(*crate);
    if (!towards)
        return;
    const engine::Vec2 d = engine::VectorOf(*towards);
    // The crate refuses while it is moving, locked or blocked; leaving here means that such an
    // attempt is neither counted nor recorded.
    if (!crate->Move(static_cast<int>(d.x), static_cast<int>(d.y)))
        return;
    FollowPush(*towards, STEP_SECONDS);
    PlayEvents::TutorialCratePushed();
    if (TutorialUI* ui = TutorialUI::Instance())
        ui->AddPushesCounter();
    // The record includes the crate, which is how BackTutorial knows to take one push off the
    // counter again.
    AddToHistory(*crate, -d);
}

void PlayerTutorial::OnMoved()
{
    TutorialUI* ui = TutorialUI::Instance();
    // The three checks are independent, so the end of one movement can answer more than one of
    // them.
    if (firstMove)
    {
        firstMove = false;
        SetIsMoveable(false);
        if (ui)
            ui->ShowTutorial(TutorialUI::WALKED_WINDOW);
    }
    if (firstSwipe)
    {
        firstSwipe = false;
        SetIsMoveable(false);
        if (ui)
        {
            ui->ShowTutorial(TutorialUI::UNDO_WINDOW);
            ui->SetIsBackMovementButtonEnabled(true);
        }
    }
    if (ui && ui->IsBackMovementButtonClicked())
    {
        ui->SetIsBackMovementButtonClicked(false);
        ui->ShowTutorial(TutorialUI::UNDONE_WINDOW);
    }
}

void PlayerTutorial::MoveBack(engine::Vec2 position)
{
    const engine::Vec2 from = Object().Position().XY();
    Object().SetPosition(engine::Vec3(position, 0));
    PlayEvents::PieceTakenBack(Object(), from);
    TutorialUI* ui = TutorialUI::Instance();
    if (ui && ui->IsBackMovementButtonClicked())
    {
        // Clearing the press here keeps OnMoved from showing the same window for it again.
        ui->SetIsBackMovementButtonClicked(false);
        ui->ShowTutorialWithDelay(TutorialUI::UNDONE_WINDOW, TutorialUI::UNDONE_WINDOW_DELAY);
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

} // namespace Tutorial
