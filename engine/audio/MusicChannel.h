#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace engine
{

class MusicTrack;

// The process's one music output, shared by the game thread (which chooses, starts and mutes the
// track) and the audio device's thread (which pulls the samples). Scene objects never reach the
// audio thread: it only sees this channel.
class MusicChannel
{
public:
    static MusicChannel& Instance();

    void Start(std::shared_ptr<MusicTrack> track);
    void Stop();
    void SetMute(bool muted) { mute = muted; }
    bool Playing() const { return playing; }
    // Seconds played since Start, as counted by the device (0 when no device pulls samples).
    double SecondsPlayed() const;
    // The device's callback: fills `frames` interleaved stereo frames (silence when stopped).
    void Mix(float* interleavedStereo, int frames);

    void SetDeviceAttached(bool attached) { device = attached; }
    bool DeviceAttached() const { return device; }

private:
    mutable std::mutex mutex;
    std::shared_ptr<MusicTrack> track;
    std::atomic<bool> playing{false};
    std::atomic<bool> mute{false};
    std::atomic<bool> device{false};
    long long framesPlayed = 0;
    int sampleRate = 44100;
};

} // namespace engine
