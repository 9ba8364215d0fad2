/*
 * Starts the crate's one-cell steps and acts on their ends. Move begins a step; OnMoved then shows
 * the first-push window and compares the resting place with the switch positions, locking the
 * crate and finishing the tutorial on a match. MoveBack sets the position directly and runs
 * neither check.
 */
#include "tutorial/CrateTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteDisplay.h"
#include "game/PlayEvents.h"
#include "rules/Wall.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

namespace
{
// Two positions are one when they lie within 0.00001 of each other.
bool SamePosition(engine::Vec2 a, engine::Vec2 b)
{
    // The squared distance is held against the squared tolerance, 0.00001 * 0.00001 = 1e-10; an
    // offset of 0.000005 gives 2.5e-11 and matches.
    return (a - b).SqrMagnitude() < 1e-10f;
}
} // namespace

void CrateTutorial::OnStart()
{
    if (auto* display = Object().Get<engine::SpriteDisplay>())
        defaultSprite = display->Picture();
    SetIsMoveable(true);
    MovingObject::OnStart();
}

bool CrateTutorial::Move(int horizontal, int vertical)
{
    if (IsMoving() || !IsMoveable())
        return false;
    const engine::Vec2 direction{static_cast<float>(horizontal), static_cast<float>(vertical)};
    if (!MovingObject::Move<Wall>(direction, STEP_SECONDS))
        MovingObject::Move<CrateTutorial>(direction, STEP_SECONDS);
    // Either attempt may have started the step, so the movement state gives the answer.
    return IsMoving();
}

void CrateTutorial::MoveBack(engine::Vec2 position)
{
    const engine::Vec2 from = Object().Position().XY();
    Object().SetPosition(engine::Vec3(position, 0));
    PlayEvents::PieceTakenBack(Object(), from);
}

void CrateTutorial::OnMoved()
{
    // This block does not return, so a first push that ends on a switch position shows the window
    // and also completes the tutorial.
    if (firstMove)
    {
        firstMove = false;
        if (PlayerTutorial* pusher = player.Get())
            pusher->SetIsMoveable(false);
        if (TutorialUI* ui = TutorialUI::Instance())
            ui->ShowTutorial(TutorialUI::PUSHED_WINDOW);
    }
    const engine::Vec2 position = Object().Position().XY();
    for (const engine::Vec2& goal : switchPositions)
    {
        if (!SamePosition(goal, position))
            continue;
        SetIsMoveable(false);
        if (successfulSprite)
            ShowPicture(successfulSprite);
        PlayEvents::TutorialCrateLocked(Object());
        if (TutorialUI* ui = TutorialUI::Instance())
            ui->Completed();
        // Returning here keeps the success picture from being replaced below and completes only
        // once if a position is listed twice.
        return;
    }
    ShowPicture(defaultSprite);
}

void CrateTutorial::ShowPicture(const engine::PictureRef& picture)
{
    if (auto* display = Object().Get<engine::SpriteDisplay>())
        display->SetPicture(picture);
}

} // namespace Tutorial
