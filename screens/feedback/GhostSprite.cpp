/*
 * Spawn builds an object with a picture and this component, gives it the look and the tween, and
 * starts a routine that blends size and tint by the tween's progress. At the end the routine
 * destroys the whole object, so whoever keeps the returned ghost must expect it to vanish;
 * PlayMotion holds it through an engine::Ref.
 */
#include "screens/feedback/GhostSprite.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace
{
double Now()
{
    return engine::Runtime::Current().GetTime().Now();
}

float Mix(float from, float to, float t)
{
    return from + (to - from) * t;
}
} // namespace

GhostSprite& GhostSprite::Spawn(engine::Scene& scene, const char* name, engine::Vec2 position,
                                engine::PictureRef picture, int sortingOrder, const Look& look)
{
    engine::GameObject& object = scene.Create(name);
    object.SetPosition(engine::Vec3(position, 0));
    object.Add<engine::SpriteDisplay>(std::move(picture)).SetSortingOrder(sortingOrder);
    GhostSprite& ghost = object.Add<GhostSprite>();
    ghost.look = look;
    ghost.tween = engine::Tween(Now(), look.seconds);
    // Started last, since Play reads both the look and the tween.
    ghost.StartRoutine(ghost.Play());
    return ghost;
}

bool GhostSprite::IsPlaying() const
{
    return tween.Running(Now());
}

engine::Routine GhostSprite::Play()
{
    while (Apply())
        co_await engine::NextFrame{};
    Object().OwnerScene().Destroy(Object());
}

bool GhostSprite::Apply()
{
    const float t = tween.Progress(Now());
    if (auto* sprite = Object().Get<engine::SpriteDisplay>())
    {
        // A size going from 0.95 to 1.45 is 1.2 at half progress.
        sprite->SetSize(Mix(look.sizeFrom, look.sizeTo, t));
        sprite->SetTint({Mix(look.tintFrom.r, look.tintTo.r, t), Mix(look.tintFrom.g, look.tintTo.g, t),
                         Mix(look.tintFrom.b, look.tintTo.b, t), Mix(look.tintFrom.a, look.tintTo.a, t)});
    }
    return t < 1;
}
