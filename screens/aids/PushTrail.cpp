/*
 * Works out each frame which crate the player is about to push and lays dots and an end mark along
 * the way it would go. OnFrame picks a target from the held direction or the resting mouse,
 * PushPreview foresees the trail, and Show redraws only when the trail differs from `shown`. A
 * push that has started takes another path: OnCratePushed shows its trail at once and sets
 * `pushed`, which makes OnFrame leave that trail alone until the push ends. The listener callbacks
 * count board changes, and that count tells OnFrame when a foreseen trail is out of date.
 */
#include "screens/aids/PushTrail.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"
#include "game/PlayEvents.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "screens/controls/Clickable.h"

#include <cstdlib>

namespace
{
bool SameTrail(const std::optional<PushPreview::Trail>& a, const std::optional<PushPreview::Trail>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Both are empty or both are filled here, so testing `a` alone guards the two dereferences.
    return !a || (a->cells == b->cells && a->end == b->end);
}

// The free crate in the cell next to `walker` towards `direction`, as a step would meet it.
Crate* CrateNextTo(const Player& walker, engine::Direction direction)
{
    const engine::RaycastHit hit =
        walker.BlockerOf(walker.Object().Position().XY(), engine::VectorOf(direction));
    if (!hit || !hit.object || !hit.object->CompareTag("Crate"))
        return nullptr;
    Crate* crate = hit.object->Get<Crate>();
    // A crate already in motion is no target, since the push could not start from the cell it is
    // seen in.
    return crate && crate->IsMoveable() && !crate->IsMoving() ? crate : nullptr;
}
} // namespace

// A copy starts with no trail and no dots of its own.
PushTrail::PushTrail(const PushTrail& other)
    : engine::Cloneable<PushTrail>(other), PlayListener(other), player(other.player),
      dotTemplate(other.dotTemplate), restMark(other.restMark), lockMark(other.lockMark),
      fallMark(other.fallMark)
{
}

void PushTrail::OnStart()
{
    PlayEvents::Listen(*this);
    HideAll();
}

void PushTrail::OnFrame()
{
    Player* walker = player.Get();
    if (!walker || finished)
    {
        // Both crate references are dropped as well, so that no earlier push or target holds a
        // trail on show.
        pushed = nullptr;
        foreseenCrate = nullptr;
        Show(std::nullopt);
        return;
    }
    // A push under way keeps its trail while the crate moves and the way is still held.
    if (Crate* crate = pushed.Get())
    {
        const engine::Vec2 held = walker->HeldDirection();
        // Letting go, turning another way, a dialog or the crate coming to rest each end the hold;
        // the frame then goes on to look for a target as usual.
        if (crate->IsMoving() && !held.IsZero() && engine::DirectionOf(held) == pushedWay && !Covered())
            return;
        pushed = nullptr;
    }
    std::optional<Target> target;
    // A held direction takes precedence over the mouse, and a walking player has no target at all.
    if (!walker->IsMoving())
        target = walker->HeldDirection().IsZero() ? HoverTarget(*walker) : HeldTarget(*walker);
    // Asked only with a crate in view, so that an idle frame does not walk the widgets.
    if (target && Covered())
        target.reset();
    // Same crate, same way and same change count mean the same trail, so PushPreview is not asked
    // again.
    if (target && foreseenCrate.Get() == target->first && foreseenWay == target->second &&
        boardChanges == foreseenAt)
        return;
    foreseenCrate = target ? target->first : nullptr;
    if (target)
        foreseenWay = target->second;
    foreseenAt = boardChanges;
    Show(target ? PushPreview::Of(*target->first, target->second, *walker) : std::nullopt);
}

bool PushTrail::Covered()
{
    return engine::Runtime::Current().Ui().IsCanvasCovered();
}

void PushTrail::OnCratePushed(Crate& crate)
{
    Player* walker = player.Get();
    if (!walker || walker->HeldDirection().IsZero())
        return;
    // Read from the pad rather than from the crate, so the test below has to confirm that this
    // crate is the one being pushed. With the player in cell (2, 3) and a held way of (1, 0), only
    // a crate in cell (3, 3) passes.
    std::optional<engine::Direction> way = engine::DirectionOf(walker->HeldDirection());
    // The crate has only just set off from its cell: its trail is foreseen from there.
    if (!way || engine::Neighbour(engine::CellUnder(walker->Object().Position()), *way) !=
                    engine::CellUnder(crate.Object().Position()))
        return;
    pushed = crate;
    pushedWay = *way;
    // Forgetting the target makes the first frame after the push foresee its trail anew.
    foreseenCrate = nullptr;
    Show(PushPreview::Of(crate, *way, *walker));
}

void PushTrail::OnLevelFinished()
{
    finished = true;
    Show(std::nullopt);
}

std::optional<PushTrail::Target> PushTrail::HeldTarget(const Player& walker) const
{
    std::optional<engine::Direction> way = engine::DirectionOf(walker.HeldDirection());
    if (!way)
        return std::nullopt;
    if (Crate* crate = CrateNextTo(walker, *way))
        return Target{crate, *way};
    return std::nullopt;
}

std::optional<PushTrail::Target> PushTrail::HoverTarget(const Player& walker) const
{
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.GetInput();
    // A finger or the button down is a touch in progress, not a pointer at rest.
    if (!input.Touches().empty())
        return std::nullopt;
    const engine::Vec2 pointer = input.MousePosition();
    std::optional<engine::Cell> cell = Clickable::CellUnder(pointer);
    if (!cell)
        return std::nullopt;
    const engine::Cell here = engine::CellUnder(walker.Object().Position());
    const int dx = cell->x - here.x;
    const int dy = cell->y - here.y;
    // The sum is 0 on the player's own cell and 2 on a diagonal one; only the four direct
    // neighbours give 1. That leaves a unit vector, which is why the direction below is
    // dereferenced without a check.
    if (std::abs(dx) + std::abs(dy) != 1)
        return std::nullopt;
    const engine::Direction way = *engine::DirectionOf({static_cast<float>(dx), static_cast<float>(dy)});
    Crate* crate = CrateNextTo(walker, way);
    // The widgets are searched last, once a crate has been found under the pointer.
    if (!crate || runtime.Ui().IsPointerOverWidget(pointer))
        return std::nullopt;
    return Target{crate, way};
}

void PushTrail::Show(const std::optional<PushPreview::Trail>& trail)
{
    // Also keeps a still screen from asking for a frame every time OnFrame comes through here.
    if (SameTrail(trail, shown))
        return;
    shown = trail;
    HideAll();
    engine::Runtime::Current().Loop().RequestFrame();
    if (!trail || trail->cells.empty())
        return;
    const bool loops = trail->end == PushPreview::End::Loops;
    // The last cell carries the end mark instead of a dot: four cells with a rest give three dots
    // and one mark, while a loop of four gives four dots and no mark. The check for an empty trail
    // above keeps the unsigned size() - 1 from wrapping.
    const std::size_t dotted = loops ? trail->cells.size() : trail->cells.size() - 1;
    for (std::size_t i = 0; i < dotted; ++i)
        Place(Dot(i), trail->cells[i]);
    switch (trail->end)
    {
    case PushPreview::End::Rests:
        Place(restMark.Get(), trail->cells.back());
        break;
    case PushPreview::End::Locks:
    case PushPreview::End::Covers:
        Place(lockMark.Get(), trail->cells.back());
        break;
    case PushPreview::End::Falls:
        Place(fallMark.Get(), trail->cells.back());
        break;
    case PushPreview::End::Loops:
        break;
    }
}

void PushTrail::Place(engine::SpriteDisplay* mark, engine::Cell cell)
{
    // Marks the layout left unset and dots without a template arrive here as null and are skipped.
    if (!mark)
        return;
    mark->Object().SetPosition({static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0});
    mark->Object().SetActive(true);
}

engine::SpriteDisplay* PushTrail::Dot(std::size_t index)
{
    // The pool grows to the longest trail shown so far and is reused after that; HideAll only
    // switches the dots off.
    while (dots.size() <= index)
    {
        engine::SpriteDisplay* original = dotTemplate.Get();
        if (!original)
            return nullptr;
        engine::GameObject& copy =
            engine::Runtime::Current().World().Instantiate(original->Object(), original->Object().Parent());
        dots.emplace_back(copy.Get<engine::SpriteDisplay>());
    }
    return dots[index].Get();
}

void PushTrail::HideAll()
{
    // The template is hidden too, as it serves only as the source of the copies.
    for (engine::SpriteDisplay* mark : {dotTemplate.Get(), restMark.Get(), lockMark.Get(), fallMark.Get()})
        if (mark)
            mark->Object().SetActive(false);
    for (const auto& ref : dots)
        if (auto* dot = ref.Get())
            dot->Object().SetActive(false);
}
