#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine
{

// The process's short sounds, played over the music. The game hands it named sounds (mono samples
// at the output's rate) once, then asks for them by name on the main thread; the audio device's
// callback adds the sounding ones to the music in the same buffer, so a sound starts with the next
// buffer the device asks for. Without a device nothing is heard, but every sound asked for while
// effects are on is still written down, so headless runs and tests see which sounds a moment made.
class EffectPlayer
{
public:
    // Voices sounding at once; a new sound takes the place of the oldest when all are busy.
    static constexpr int VOICES = 16;
    // The most recent requests kept for Taken; older ones are dropped.
    static constexpr std::size_t LOG_LIMIT = 256;

    static EffectPlayer& Instance();

    // Adds or replaces the sound called `name`; samples are mono in [-1, 1].
    void Register(const std::string& name, std::vector<float> samples);
    bool Has(const std::string& name) const;
    // Starts the sound called `name` (unknown names are written down but play nothing). Does
    // nothing while effects are off.
    void Play(const std::string& name);
    // Stops every sounding voice; the register stays.
    void StopAll();

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Loudness of every effect against the music, 0 to 1.
    void SetVolume(float value) { volume = value; }

    // The names asked for since the last call, oldest first; the list starts empty again.
    std::vector<std::string> Take();
    // Main-thread count of every request since the start of the run, for timing a request.
    long long Requests() const { return requests; }

    // The device's callback: adds the sounding voices to `frames` interleaved stereo frames
    // already holding the music, and keeps the sum within [-1, 1].
    void MixInto(float* interleavedStereo, int frames);

private:
    struct Voice
    {
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t at = 0;
        long long started = 0;
    };
    struct Sound
    {
        std::string name;
        std::shared_ptr<const std::vector<float>> samples;
    };

    mutable std::mutex mutex;
    std::vector<Sound> sounds;
    std::array<Voice, VOICES> voices{};
    std::atomic<bool> enabled{true};
    std::atomic<float> volume{0.6f};
    std::vector<std::string> log;
    long long requests = 0;
};

} // namespace engine
