#include "rules/Crate.h"

#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/TileLayer.h"
#include "engine/time/Routine.h"
#include "game/GameManager.h"
#include "rules/Player.h"

#include <cmath>

namespace
{
int Truncate(float value)
{
    return static_cast<int>(std::trunc(value));
}

engine::Vec2 DirectionTowards(engine::Vec2 from, engine::Vec2 to)
{
    if (from.x < to.x)
        return {1, 0};
    if (from.x > to.x)
        return {-1, 0};
    if (from.y < to.y)
        return {0, 1};
    if (from.y > to.y)
        return {0, -1};
    return {};
}
} // namespace

void Crate::OnStart()
{
    MovingObject::OnStart();
    if (auto* display = spriteObject.Get())
        defaultSprite = display->Picture();
    if (!switchPositions)
        switchPositions = std::make_shared<Positions>();
    if (!holes)
        holes = std::make_shared<Holes>();
    SetIsMoveable(true);
    CheckArrows();
}

bool Crate::Move(engine::Vec2 dir, float seconds)
{
    if (IsMoving() || !IsMoveable())
        return false;
    // Each try casts again; a reaction that starts a step makes the later tries refuse at once.
    MovingObject::Move<Wall>(dir, seconds) || MovingObject::Move<Crate>(dir, seconds) ||
        MovingObject::Move<Hole>(dir, seconds) || MovingObject::Move<Player>(dir, seconds);
    tempDirection = dir;
    return IsMoving();
}

void Crate::OnCantMove(engine::Component& blocker)
{
    engine::GameObject& other = blocker.Object();
    if (other.CompareTag("Hole"))
    {
        engine::Vec2 position = Object().Position().XY();
        engine::Vec2 direction = DirectionTowards(position, other.Position().XY());
        if (!direction.IsZero())
            StartRoutine(SmoothMovement(engine::Vec3(position + direction, 0), moveTime));
    }
    else if (other.CompareTag("Player") || other.CompareTag("Crate"))
        StartRoutine(OnCantMoveRoutine());
}

engine::Routine Crate::OnCantMoveRoutine()
{
    co_await engine::WaitSeconds{0.5f};
    CheckArrows();
}

void Crate::OnMoved()
{
    CheckHoles();
    if (CheckIceFloor())
        return;
    if (CheckArrows())
        return;
    CheckSwitches();
}

void Crate::CheckHoles()
{
    if (!holes)
        return;
    const engine::Vec3 position = Object().Position();
    for (const auto& ref : *holes)
    {
        Hole* candidate = ref.Get();
        if (candidate && !candidate->IsFilled() && candidate->Object().Position().NearlyEquals(position))
        {
            Fall(*candidate);
            return;
        }
    }
}

void Crate::Fall(Hole& into)
{
    SetIsMoveable(false);
    hole = into;
    into.Fill(holeSprite);
    Object().SetActive(false);
}

void Crate::Rise()
{
    if (Hole* filled = hole.Get())
        filled->BackToOriginal();
}

bool Crate::CheckIceFloor()
{
    if (!IsOverIce())
        return false;
    return Move(tempDirection, moveTime);
}

bool Crate::IsOverIce() const
{
    const engine::TileLayer* ice = iceTilemap.Get();
    if (!ice)
        return false;
    engine::Vec3 p = Object().Position();
    return ice->HasTile({Truncate(p.x + 0.5f) - 1, Truncate(p.y + 0.5f) - 1});
}

bool Crate::IsOverArrows() const
{
    const engine::TileLayer* arrows = arrowsTilemap.Get();
    if (!arrows)
        return false;
    engine::Vec3 p = Object().Position();
    return arrows->HasTile({Truncate(p.x - 0.5f), Truncate(p.y - 0.5f)});
}

bool Crate::CheckArrows()
{
    if (!IsOverArrows())
        return false;
    engine::Vec3 p = Object().Position();
    engine::TileRef tile = arrowsTilemap->GetTile({Truncate(p.x - 0.5f), Truncate(p.y - 0.5f)});
    const std::string& name = tile ? tile->Name() : std::string();
    engine::Vec2 direction;
    if (name == "arrow_up")
        direction = {0, 1};
    else if (name == "arrow_down")
        direction = {0, -1};
    else if (name == "arrow_left")
        direction = {-1, 0};
    else if (name == "arrow_right")
        direction = {1, 0};
    else
        return false;
    return Move(direction, moveTimeOverArrows);
}

void Crate::CheckSwitches()
{
    if (!switchPositions)
        return;
    const engine::Vec2 position = Object().Position().XY();
    for (const engine::Vec2& goal : *switchPositions)
    {
        if (!goal.NearlyEquals(position))
            continue;
        SetIsMoveable(false);
        if (successfulSprite)
            ShowPicture(successfulSprite);
        if (GameManager* manager = GameManager::Instance())
        {
            manager->SetSwitchCount(manager->SwitchCount() - 1);
            if (manager->SwitchCount() == 0)
                manager->GameOver();
        }
        return;
    }
    ShowPicture(defaultSprite);
}

void Crate::MoveBack(engine::Vec2 position)
{
    Object().SetPosition(engine::Vec3(position, 0));
    SetIsMoveable(true);
    ShowPicture(defaultSprite);
}

void Crate::AddGoals(const std::shared_ptr<Positions>& goals)
{
    if (goals)
        switchPositions = goals;
}

void Crate::AddHoles(const std::shared_ptr<Holes>& levelHoles)
{
    if (levelHoles)
        holes = levelHoles;
}

void Crate::ShowPicture(const engine::PictureRef& picture)
{
    if (auto* display = spriteObject.Get())
        display->SetPicture(picture);
}
