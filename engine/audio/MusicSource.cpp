/*
 * Drives the shared music channel from one component and keeps its own flags beside it. Play
 * starts the channel and then hands it this source's mute state. OnFrame adds up game time while
 * playing, and Time reports that sum only when no device is attached.
 */
#include "engine/audio/MusicSource.h"

#include "engine/app/Runtime.h"
#include "engine/audio/MusicChannel.h"
#include "engine/time/Time.h"

namespace engine
{

void MusicSource::OnStart()
{
    if (playOnStart)
        Play();
}

void MusicSource::Play()
{
    MusicChannel::Instance().Start(track);
    MusicChannel::Instance().SetMute(muted);
    playing = true;
    gameSeconds = 0;
}

void MusicSource::Stop()
{
    MusicChannel::Instance().Stop();
    playing = false;
}

void MusicSource::SetMute(bool value)
{
    muted = value;
    // A source that isn't playing only remembers the value, and Play applies it later.
    if (playing)
        MusicChannel::Instance().SetMute(value);
}

double MusicSource::Time() const
{
    MusicChannel& channel = MusicChannel::Instance();
    return channel.DeviceAttached() ? channel.SecondsPlayed() : gameSeconds;
}

void MusicSource::OnFrame()
{
    if (playing)
        gameSeconds += Runtime::Current().GetTime().DeltaTime();
}

void MusicSource::OnDestroyed()
{
    if (playing)
        MusicChannel::Instance().Stop();
}

} // namespace engine
