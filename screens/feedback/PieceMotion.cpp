/*
 * Each request stores its tween and data in a lazily made Motion and makes sure one routine is
 * running. That routine recomputes the sprite's draw offset and scale each frame from whatever is
 * active: glide, bump and drawn-ahead offsets add up, while the settle alone sets the scale. Looks
 * can therefore overlap or restart without knowing of each other.
 */
#include "screens/feedback/PieceMotion.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "rules/MovingObject.h"

#include <cmath>
#include <numbers>

namespace
{
double Now()
{
    return engine::Runtime::Current().GetTime().Now();
}
} // namespace

PieceMotion::~PieceMotion() = default;

PieceMotion::Motion& PieceMotion::Made()
{
    if (!motion)
        motion = std::make_unique<Motion>();
    return *motion;
}

// The piece must already stand at its new position. The start is kept as an offset from there:
// from (3, 2) to a piece now at (2, 2) it is (1, 0), which then shrinks to zero.
void PieceMotion::Glide(engine::Vec2 from)
{
    const double now = Now();
    // A glide that meets the next undo goes on from where it is drawn, not from a jump.
    const engine::Vec2 start = from + GlideOffset(now) - Object().Position().XY();
    // Made comes first, as the next line uses the pointer unchecked.
    Made().glideStart = start;
    motion->glide = engine::Tween(now, GLIDE_SECONDS);
    EnsurePlaying();
}

void PieceMotion::Bump(engine::Vec2 way)
{
    Made().bumpWay = way;
    motion->bump = engine::Tween(Now(), BUMP_SECONDS);
    EnsurePlaying();
}

void PieceMotion::Settle()
{
    Made().settle = engine::Tween(Now(), SETTLE_SECONDS);
    EnsurePlaying();
}

void PieceMotion::DrawAt(engine::Vec2 target)
{
    Made().drawnAt = target;
    EnsurePlaying();
}

bool PieceMotion::IsDrawnAhead() const
{
    if (!motion || !motion->drawnAt)
        return false;
    const MovingObject* mover = Object().Get<MovingObject>();
    // Turns false when the step stops or arrives, and Apply then drops the target.
    return mover && mover->IsMoving() && !Object().Position().XY().NearlyEquals(*motion->drawnAt);
}

bool PieceMotion::IsGliding() const
{
    return motion && motion->glide.Running(Now());
}

bool PieceMotion::IsBumping() const
{
    return motion && motion->bump.Running(Now());
}

bool PieceMotion::IsSettling() const
{
    return motion && motion->settle.Running(Now());
}

void PieceMotion::EnsurePlaying()
{
    // A deactivated object loses its routines: the next look starts a new one.
    if (playing && playingEpoch == Object().RoutineEpoch())
        return;
    playing = true;
    playingEpoch = Object().RoutineEpoch();
    StartRoutine(Play());
}

engine::Routine PieceMotion::Play()
{
    while (Apply())
        co_await engine::NextFrame{};
    playing = false;
}

engine::Vec2 PieceMotion::GlideOffset(double now) const
{
    if (!motion || !motion->glide.Running(now))
        return {};
    return motion->glideStart * (1 - engine::Tween::EaseOut(motion->glide.Progress(now)));
}

bool PieceMotion::Apply()
{
    const double now = Now();
    Motion& look = Made();
    engine::Vec2 offset = GlideOffset(now);
    if (IsDrawnAhead())
        offset = offset + (*look.drawnAt - Object().Position().XY());
    else
        look.drawnAt.reset();
    if (look.bump.Running(now))
        offset = offset + look.bumpWay * (BUMP_DISTANCE * engine::Tween::OutAndBack(look.bump.Progress(now)));
    float scale = 1;
    if (look.settle.Running(now))
    {
        const float t = look.settle.Progress(now);
        const float left = (1 - t) * (1 - t);
        // The swing fades with the square of the time left: the scale is 1.14 at the start, 0.965
        // halfway and 1 at the end.
        scale = 1 + SETTLE_GROWTH * left * std::cos(2 * std::numbers::pi_v<float> * t);
    }
    if (auto* sprite = Object().Get<engine::SpriteDisplay>())
    {
        // Also written on the pass where nothing runs any more, with a zero offset and a scale of
        // 1, which puts the sprite back to rest.
        sprite->SetDrawOffset(offset);
        sprite->SetDrawScale(scale);
    }
    return IsPlaying();
}
