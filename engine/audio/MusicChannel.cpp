/*
 * Renders the current track into the device's buffer and counts the frames handed over. The mutex
 * guards the track, its rate and that count, while playing and mute are atomics that can change
 * without it. Start rewinds the track and zeroes the count, and Mix then advances it.
 */
#include "engine/audio/MusicChannel.h"

#include "engine/audio/MusicTrack.h"

#include <algorithm>

namespace engine
{

MusicChannel& MusicChannel::Instance()
{
    static MusicChannel channel;
    return channel;
}

void MusicChannel::Start(std::shared_ptr<MusicTrack> newTrack)
{
    std::lock_guard lock(mutex);
    track = std::move(newTrack);
    if (track)
    {
        track->Restart();
        sampleRate = track->SampleRate();
    }
    framesPlayed = 0;
    playing = true;
}

void MusicChannel::Stop()
{
    playing = false;
}

double MusicChannel::SecondsPlayed() const
{
    std::lock_guard lock(mutex);
    return static_cast<double>(framesPlayed) / sampleRate;
}

void MusicChannel::Mix(float* out, int frames)
{
    std::fill(out, out + static_cast<long>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex);
    if (!playing || !track)
        return;
    track->Render(out, frames);
    framesPlayed += frames;
    // Silencing after rendering keeps the track and the count moving, so unmuting joins the music
    // midway.
    if (mute)
        std::fill(out, out + static_cast<long>(frames) * 2, 0.0f);
}

} // namespace engine
