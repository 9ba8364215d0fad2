#pragma once

namespace engine
{

// Music made as it plays: fills interleaved stereo frames in [-1, 1]. Called from the audio
// thread, so it must not block or allocate.
class MusicTrack
{
public:
    virtual ~MusicTrack() = default;
    virtual void Render(float* interleavedStereo, int frames) = 0;
    // Back to the first sample.
    virtual void Restart() = 0;
    virtual int SampleRate() const = 0;
};

} // namespace engine
