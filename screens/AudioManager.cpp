/*
 * Loops the music by hand, stopping and replaying it once its time passes the loop point. The
 * first instance to start is kept; a later one has its own object destroyed.
 */
#include "screens/AudioManager.h"

#include "engine/app/Runtime.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::Ref<AudioManager> AudioManager::instance;

void AudioManager::OnStart()
{
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        engine::Runtime::Current().World().Destroy(Object());
    musicSource = Object().Get<engine::MusicSource>();
}

void AudioManager::OnFrame()
{
    if (musicSource && musicSource->Time() > LOOP_POINT_SECONDS)
    {
        musicSource->Stop();
        musicSource->Play();
    }
}

void AudioManager::MuteMusic()
{
    if (musicSource)
        musicSource->SetMute(!musicSource->Mute());
}

bool AudioManager::IsMuted() const
{
    // Also false when the object has no music source.
    return musicSource && musicSource->Mute();
}
