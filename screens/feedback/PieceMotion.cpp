#include "screens/feedback/PieceMotion.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

namespace
{
double Now()
{
    return engine::Runtime::Current().GetTime().Now();
}
} // namespace

void PieceMotion::Glide(engine::Vec2 from)
{
    const double now = Now();
    // A glide that meets the next undo goes on from where it is drawn, not from a jump.
    glideStart = from + GlideOffset(now) - Object().Position().XY();
    glide = engine::Tween(now, GLIDE_SECONDS);
    EnsurePlaying();
}

void PieceMotion::Bump(engine::Vec2 way)
{
    bumpWay = way;
    bump = engine::Tween(Now(), BUMP_SECONDS);
    EnsurePlaying();
}

void PieceMotion::Settle()
{
    settle = engine::Tween(Now(), SETTLE_SECONDS);
    EnsurePlaying();
}

bool PieceMotion::IsGliding() const
{
    return glide.Running(Now());
}

bool PieceMotion::IsBumping() const
{
    return bump.Running(Now());
}

bool PieceMotion::IsSettling() const
{
    return settle.Running(Now());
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
    if (!glide.Running(now))
        return {};
    return glideStart * (1 - engine::Tween::EaseOut(glide.Progress(now)));
}

bool PieceMotion::Apply()
{
    const double now = Now();
    engine::Vec2 offset = GlideOffset(now);
    if (bump.Running(now))
        offset = offset + bumpWay * (BUMP_DISTANCE * engine::Tween::OutAndBack(bump.Progress(now)));
    float scale = 1;
    if (settle.Running(now))
    {
        const float t = settle.Progress(now);
        const float left = (1 - t) * (1 - t);
        scale = 1 + SETTLE_GROWTH * left * std::cos(2 * std::numbers::pi_v<float> * t);
    }
    if (auto* sprite = Object().Get<engine::SpriteDisplay>())
    {
        sprite->SetDrawOffset(offset);
        sprite->SetDrawScale(scale);
    }
    return IsPlaying();
}
