#include "screens/kept/AudioManager.h"

#include "art/EffectComposer.h"
#include "engine/app/Runtime.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/SettingsKeys.h"

#include <algorithm>

engine::Ref<AudioManager> AudioManager::instance;

namespace
{
constexpr double MIN_LOOP_WAKE_SECONDS = 0.01;

// Each sound is composed the first time it is heard (a fraction of a millisecond, the longest
// under one): a run never pays for the sounds it does not play, and a run nobody hears (the
// headless commands, the tests) composes none.
void ComposeEffects()
{
    engine::EffectPlayer::Instance().SetComposer(
        [](const std::string& name)
        { return Art::EffectComposer(AudioManager::EFFECT_SAMPLE_RATE).Compose(name); });
    engine::Button::SetClickCue([] { engine::EffectPlayer::Instance().Play(Art::Effects::TAP); });
}
} // namespace

void AudioManager::OnStart()
{
    if (!instance)
    {
        instance = this;
        ComposeEffects();
    }
    else if (instance.Get() != this)
    {
        engine::Runtime::Current().World().Destroy(Object());
        return;
    }
    musicSource = Object().Get<engine::MusicSource>();
    // The music starts as the music button last left it, in this run or an earlier one.
    const engine::SettingsStore& store = engine::Runtime::Current().Store();
    if (musicSource && store.HasKey(SettingsKeys::MUSIC_MUTED))
        musicSource->SetMute(
            SettingsKeys::ParseBool(store.GetString(SettingsKeys::MUSIC_MUTED)).value_or(false));
}

void AudioManager::OnFrame()
{
    if (!musicSource)
        return;
    if (musicSource->Time() > LOOP_POINT_SECONDS)
    {
        musicSource->Stop();
        musicSource->Play();
    }
    // A loop that rests between frames still wakes when the loop point comes, not up to a rest
    // later. Never sooner than a short while: a play position that stalls short of the mark (an
    // audio device that stopped taking samples) must not keep the loop from resting.
    if (musicSource->IsPlaying())
    {
        engine::Runtime& runtime = engine::Runtime::Current();
        runtime.Loop().WakeBy(runtime.GetTime().Now() +
                              std::max(MIN_LOOP_WAKE_SECONDS, LOOP_POINT_SECONDS - musicSource->Time()));
    }
}

void AudioManager::MuteMusic()
{
    if (!musicSource)
        return;
    musicSource->SetMute(!musicSource->Mute());
    engine::Runtime::Current().Store().SetString(SettingsKeys::MUSIC_MUTED,
                                                 SettingsKeys::BoolText(musicSource->Mute()));
}

bool AudioManager::IsMuted() const
{
    return musicSource && musicSource->Mute();
}
