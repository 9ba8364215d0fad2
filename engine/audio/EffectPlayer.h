#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine
{

// The process's short sounds, played over the music. The game hands it named sounds (mono samples
// at the output's rate), or a composer that makes each the first time it is played where it can
// be heard, and asks for them by name on the main thread; the audio device's callback adds the
// sounding ones to the music in the same buffer, so a sound starts with the next buffer the device
// asks for. Without a device nothing is heard and nothing is composed, but every sound asked for
// while effects are on is still written down, so headless runs and tests see which sounds a moment
// made.
class EffectPlayer
{
public:
    // Voices sounding at once; a new sound takes the place of the oldest when all are busy.
    static constexpr int VOICES = 16;
    // The most recent requests kept for Taken; older ones are dropped.
    static constexpr std::size_t LOG_LIMIT = 256;

    // Makes the samples of the sound called `name`: mono in [-1, 1], empty for a name it does not know.
    using Composer = std::function<std::vector<float>(const std::string& name)>;

    static EffectPlayer& Instance();

    // Adds or replaces the sound called `name`; samples are mono in [-1, 1].
    void Register(const std::string& name, std::vector<float> samples);
    bool Has(const std::string& name) const;
    // Composes, on the main thread, each sound played while audible that was not registered; a sound
    // is composed once (the first time it is played) and kept.
    void SetComposer(Composer composer);
    // Whether a device hears the effects; the audio output says so once it has opened.
    void SetAudible(bool value) { audible = value; }
    bool Audible() const { return audible; }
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
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice
    {
        Samples samples;
        std::size_t at = 0;
        long long started = 0;
    };
    struct Sound
    {
        std::string name;
        Samples samples;
    };

    // The registered samples of `name`, or null, and registering them; the caller holds the lock.
    Samples Find(const std::string& name) const;
    void Keep(const std::string& name, Samples samples);
    Samples Compose(const std::string& name);

    mutable std::mutex mutex;
    std::vector<Sound> sounds;
    // Touched on the main thread only.
    Composer composer;
    std::atomic<bool> audible{false};
    std::array<Voice, VOICES> voices{};
    std::atomic<bool> enabled{true};
    std::atomic<float> volume{0.6f};
    std::vector<std::string> log;
    long long requests = 0;
};

} // namespace engine
