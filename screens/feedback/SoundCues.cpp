/*
 * Maps play events to effect names and hands them to the shared effect player. It keeps no state
 * and ignores the pieces passed in, so tutorial and level events of the same kind sound alike.
 */
#include "screens/feedback/SoundCues.h"

#include "art/EffectComposer.h"
#include "engine/audio/EffectPlayer.h"
#include "game/PlayEvents.h"

namespace
{
void Play(const char* effect)
{
    engine::EffectPlayer::Instance().Play(effect);
}
} // namespace

void SoundCues::OnCreate()
{
    PlayEvents::Listen(*this);
}

void SoundCues::OnPlayerStepped()
{
    Play(Art::Effects::STEP);
}

void SoundCues::OnPlayerBlocked(engine::GameObject&, engine::Vec2)
{
    // Unlike PlayMotion's handler, this checks neither the player's tag nor reduced motion, so the
    // sound comes even when no bump is drawn.
    Play(Art::Effects::BLOCKED);
}

void SoundCues::OnCratePushed(Crate&)
{
    Play(Art::Effects::PUSH);
}

void SoundCues::OnTutorialCratePushed()
{
    Play(Art::Effects::PUSH);
}

void SoundCues::OnTutorialCrateLocked(engine::GameObject&)
{
    Play(Art::Effects::LOCK);
}

void SoundCues::OnCrateFell(Crate&)
{
    Play(Art::Effects::FALL);
}

void SoundCues::OnCrateSlid(Crate&)
{
    Play(Art::Effects::SLIDE);
}

void SoundCues::OnCrateRode(Crate&)
{
    Play(Art::Effects::ARROW);
}

void SoundCues::OnCrateLocked(Crate&)
{
    Play(Art::Effects::LOCK);
}

void SoundCues::OnUndone()
{
    Play(Art::Effects::UNDO);
}

void SoundCues::OnLevelFinished()
{
    Play(Art::Effects::WON);
}

void SoundCues::OnTutorialFinished()
{
    Play(Art::Effects::WON);
}
