/*
 * Plays a crate's part on the board: starting its steps, applying the floor where a step ends, and
 * putting it back on undo. A push, a slide and an arrow ride all go through Move; when the step
 * ends, OnMoved gathers the floor with FloorAt, and CrateFloor::Land calls Move again for a
 * further step or names how the crate comes to rest. Goals and holes are lists shared through
 * pointers, and the count of open switches lives in the GameManager. Goals have to be handed over
 * before SetRules, which looks for one under the crate.
 */
#include "rules/Crate.h"

#include "art/ArtNames.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/Direction.h"
#include "engine/tiles/TileLayer.h"
#include "engine/time/Routine.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/Player.h"

#include <optional>

namespace
{
// The way an arrow tile carries a crate, by the tile's picture name.
std::optional<engine::Direction> ArrowDirection(const std::string& tileName)
{
    if (tileName == Art::ARROW_UP)
        return engine::Direction::Up;
    if (tileName == Art::ARROW_DOWN)
        return engine::Direction::Down;
    if (tileName == Art::ARROW_LEFT)
        return engine::Direction::Left;
    if (tileName == Art::ARROW_RIGHT)
        return engine::Direction::Right;
    // A tile with some other picture is no arrow and carries nothing, though IsOverArrows still
    // counts it as a tile.
    return std::nullopt;
}

// The way the arrow on `cell` carries a crate, if the cell holds an arrow.
std::optional<engine::Direction> ArrowAt(const engine::TileLayer* arrows, engine::Cell cell)
{
    if (!arrows || !arrows->HasTile(cell))
        return std::nullopt;
    engine::TileRef tile = arrows->GetTile(cell);
    return tile ? ArrowDirection(tile->Name()) : std::nullopt;
}
} // namespace

std::vector<engine::Ref<Crate>> Crate::stepping;

bool Crate::AnyStepping()
{
    for (const engine::Ref<Crate>& ref : stepping)
        if (const Crate* crate = ref.Get(); crate && crate->IsMoving() && crate->Object().ActiveInHierarchy())
            return true;
    return false;
}

void Crate::OnMovingChanged()
{
    // Taking this crate out before adding it keeps it in the list at most once, and the same pass
    // drops the entries of destroyed crates.
    std::erase_if(stepping,
                  [this](const engine::Ref<Crate>& crate) { return !crate || crate.Get() == this; });
    if (IsMoving())
        stepping.emplace_back(this);
}

void Crate::OnStart()
{
    MovingObject::OnStart();
    // A copy of a crate in mid-step.
    if (IsMoving())
        OnMovingChanged();
    // The plain picture is recorded before the success picture may replace it below; LeaveGoal and
    // MoveBack return to it.
    if (auto* display = spriteObject.Get())
        defaultSprite = display->Picture();
    if (!switchPositions)
        switchPositions = std::make_shared<Positions>();
    if (!holes)
        holes = std::make_shared<Holes>();
    SetIsMoveable(true);
    if (onGoal)
        ShowPicture(successfulSprite ? successfulSprite : defaultSprite);
    // Last, because a crate that starts on an arrow may set off here, and that step needs the
    // lists, the moveable flag and the default picture.
    CheckArrows();
}

void Crate::SetRules(TileTool::Data::RuleSet levelRules)
{
    rules = levelRules;
    // Sets the flag without touching the switch count. With no goals handed over yet, FloorAt
    // finds no switch and the flag stays false.
    onGoal = rules == TileTool::Data::RuleSet::Classic && FloorAt(Object().Position()).ownSwitch;
}

bool Crate::Move(engine::Vec2 dir, float seconds)
{
    if (IsMoving() || !IsMoveable())
        return false;
    // Each try casts again; a reaction that starts a step makes the later tries refuse at once.
    MovingObject::Move<Wall>(dir, seconds) || MovingObject::Move<Crate>(dir, seconds) ||
        MovingObject::Move<Hole>(dir, seconds) || MovingObject::Move<Player>(dir, seconds);
    tempDirection = dir;
    if (IsMoving() && onGoal)
        LeaveGoal();
    // Asks the state, not the tries, so a step into a hole that OnCantMove began also counts as a
    // started move.
    return IsMoving();
}

void Crate::OnCantMove(engine::Component& blocker)
{
    engine::GameObject& other = blocker.Object();
    if (other.CompareTag("Hole"))
    {
        engine::Vec2 position = Object().Position().XY();
        auto direction = engine::DirectionTowards(position, other.Position().XY());
        if (!direction)
            return;
        // The target is the next cell towards the hole: from (2,3) with the hole to the right, the
        // step goes to (3,3).
        const engine::Vec2 into = position + engine::VectorOf(*direction);
        // Another crate already on its way into the hole fills it first; wait as behind a crate.
        engine::RaycastHit claimed;
        if (CellClaimed(into, claimed))
            StartRoutine(OnCantMoveRoutine());
        else
            StartRoutine(SmoothMovement(engine::Vec3(into, 0), moveTime));
    }
    else if (other.CompareTag("Player") || other.CompareTag("Crate"))
        StartRoutine(OnCantMoveRoutine());
}

engine::Routine Crate::OnCantMoveRoutine()
{
    // If the arrow's way is still blocked after the wait, CheckArrows ends in OnCantMove again, so
    // the crate tries every half second until it gets away. A crate on no arrow simply stays.
    co_await engine::WaitSeconds{0.5f};
    CheckArrows();
}

void Crate::OnMoved()
{
    const CrateFloor::Under under = FloorAt(Object().Position());
    // Land tries slide and ride by calling Move, so by the time it answers the next step is
    // already under way and the cases below for those two just announce it. A switch on ice
    // therefore takes the crate only when the slide cannot start.
    const CrateFloor::Landing landing =
        CrateFloor::Land(under, rules, tempDirection,
                         [this](engine::Vec2 way, bool overArrow)
                         { return Move(way, overArrow ? moveTimeOverArrows : moveTime); });
    if (landing.falls)
        Fall(*under.openHole);
    switch (landing.then)
    {
    case CrateFloor::Then::Slides:
        PlayEvents::CrateSlid(*this);
        break;
    case CrateFloor::Then::Rides:
        PlayEvents::CrateRode(*this);
        break;
    case CrateFloor::Then::Locks:
        Lock();
        break;
    case CrateFloor::Then::Covers:
        CoverGoal();
        break;
    case CrateFloor::Then::Stops:
        ShowPicture(defaultSprite);
        break;
    }
}

CrateFloor::Under Crate::FloorAt(engine::Vec3 position) const
{
    CrateFloor::Under under;
    const engine::Cell cell = engine::CellUnder(position);
    if (holes)
        for (const auto& ref : *holes)
        {
            Hole* candidate = ref.Get();
            // Filled holes are passed over, so a second crate reaching that cell treats it as
            // floor.
            if (candidate && !candidate->IsFilled() && candidate->Object().Position().NearlyEquals(position))
            {
                under.openHole = candidate;
                break;
            }
        }
    if (const engine::TileLayer* ice = iceTilemap.Get())
        under.ice = ice->HasTile(cell);
    under.arrow = ArrowAt(arrowsTilemap.Get(), cell);
    if (switchPositions)
        for (const engine::Vec2& goal : *switchPositions)
            if (goal.NearlyEquals(position.XY()))
            {
                under.ownSwitch = true;
                break;
            }
    return under;
}

void Crate::Fall(Hole& into)
{
    SetIsMoveable(false);
    // Remembered so that Rise can open this same hole again on undo.
    hole = into;
    into.Fill(holeSprite);
    Object().SetActive(false);
    PlayEvents::CrateFell(*this);
}

void Crate::Rise()
{
    if (Hole* filled = hole.Get())
        filled->BackToOriginal();
}

bool Crate::IsOverIce() const
{
    const engine::TileLayer* ice = iceTilemap.Get();
    if (!ice)
        return false;
    return ice->HasTile(engine::CellUnder(Object().Position()));
}

bool Crate::IsOverArrows() const
{
    const engine::TileLayer* arrows = arrowsTilemap.Get();
    if (!arrows)
        return false;
    return arrows->HasTile(engine::CellUnder(Object().Position()));
}

bool Crate::CheckArrows()
{
    std::optional<engine::Direction> direction =
        ArrowAt(arrowsTilemap.Get(), engine::CellUnder(Object().Position()));
    if (!direction)
        return false;
    if (!Move(engine::VectorOf(*direction), moveTimeOverArrows))
        return false;
    PlayEvents::CrateRode(*this);
    return true;
}

void Crate::Lock()
{
    // Besides refusing pushes, this flag is how MovingHistory::Back recognises a locked crate and
    // gives its switch back to the count.
    SetIsMoveable(false);
    if (successfulSprite)
        ShowPicture(successfulSprite);
    PlayEvents::CrateLocked(*this);
    if (GameManager* manager = GameManager::Instance())
        manager->HitSwitch();
}

void Crate::CoverGoal()
{
    onGoal = true;
    if (successfulSprite)
        ShowPicture(successfulSprite);
    PlayEvents::CrateLocked(*this);
    // Comes last because the count reaching zero ends the level at once, with the flag, picture
    // and event already in place.
    if (GameManager* manager = GameManager::Instance())
        manager->HitSwitch();
}

void Crate::LeaveGoal()
{
    onGoal = false;
    ShowPicture(defaultSprite);
    if (GameManager* manager = GameManager::Instance())
        manager->SetSwitchCount(manager->SwitchCount() + 1);
}

void Crate::MoveBack(engine::Vec2 position)
{
    const engine::Vec2 from = Object().Position().XY();
    // Runs before the crate is moved, so the goal it leaves is given back first. Undoing a push
    // from one goal straight onto another takes a count of 0 to 1 here and back to 0 below.
    if (onGoal)
        LeaveGoal();
    Object().SetPosition(engine::Vec3(position, 0));
    SetIsMoveable(true);
    ShowPicture(defaultSprite);
    // Undo puts a classic crate back on the goal it was pushed off: it stands there again, counted
    // but finishing nothing (the position it comes back to was played before).
    if (rules == TileTool::Data::RuleSet::Classic && FloorAt(engine::Vec3(position, 0)).ownSwitch)
    {
        onGoal = true;
        if (successfulSprite)
            ShowPicture(successfulSprite);
        // Sets the count directly instead of calling HitSwitch, which would run GameOver at zero.
        if (GameManager* manager = GameManager::Instance())
            manager->SetSwitchCount(manager->SwitchCount() - 1);
    }
    PlayEvents::PieceTakenBack(Object(), from);
}

void Crate::AddGoals(const std::shared_ptr<Positions>& goals)
{
    // A null list is ignored and the present one kept. The pointer is shared, not the contents
    // copied, so goals added to the list later are seen by this crate too.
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
