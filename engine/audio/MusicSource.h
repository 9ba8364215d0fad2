#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine
{

class MusicTrack;

// The music player of a screen: a track, a play position in seconds, play from the start, stop,
// and mute. A muted source keeps playing silently. It plays through the process's one music
// channel; with an audio device attached the device's pace sets the play position, otherwise
// (headless runs) game time does.
class MusicSource : public Cloneable<MusicSource>
{
public:
    MusicSource() = default;
    MusicSource(const MusicSource& other) = default;

    bool playOnStart = true;

    void SetTrack(std::shared_ptr<MusicTrack> value) { track = std::move(value); }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    bool Mute() const { return muted; }
    void SetMute(bool value);
    // Seconds since the track was last played from the start.
    double Time() const;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<MusicTrack> track;
    bool playing = false;
    bool muted = false;
    double gameSeconds = 0;
};

} // namespace engine
