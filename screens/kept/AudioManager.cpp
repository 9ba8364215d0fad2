#include "screens/kept/AudioManager.h"

#include "art/EffectComposer.h"
#include "engine/app/Runtime.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

engine::Ref<AudioManager> AudioManager::instance;

namespace
{
constexpr double MIN_LOOP_WAKE_SECONDS = 0.01;

void ComposeAll()
{
    engine::EffectPlayer& player = engine::EffectPlayer::Instance();
    const Art::EffectComposer composer(AudioManager::EFFECT_SAMPLE_RATE);
    for (const char* name : Art::Effects::ALL)
        if (!player.Has(name))
            player.Register(name, composer.Compose(name));
}

// The sounds are the same for the whole run: composed once, on a thread of their own so that the
// few milliseconds never hold up the first frame (a sound asked for before it is ready is written
// down but silent). Where no thread can start (the browser page), the main thread composes them.
void ComposeEffects()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       try
                       {
                           static std::jthread composing(ComposeAll);
                       }
                       catch (const std::system_error&)
                       {
                           ComposeAll();
                       }
                   });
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
        engine::Runtime::Current().World().Destroy(Object());
    musicSource = Object().Get<engine::MusicSource>();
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
    if (musicSource)
        musicSource->SetMute(!musicSource->Mute());
}

bool AudioManager::IsMuted() const
{
    return musicSource && musicSource->Mute();
}
