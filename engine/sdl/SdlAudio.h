#pragma once

#include <atomic>
#include <cstdint>
#include <string>

struct SDL_Thread;

namespace engine
{

// The sound output: one SDL audio device (44100 Hz, stereo float, 256 frames a buffer, under 6 ms)
// whose callback pulls the music channel's samples and adds the sounding effects to them; the
// small buffer is what lets an effect be heard within a few milliseconds of its moment. The device is opened
// on a thread of its own, because finding a sound server can take long and must never hold up the first
// frame. Without a device the game runs silent, with one information line. Close before the runtime goes.
class SdlAudio
{
public:
    static constexpr int SAMPLE_RATE = 44100;
#ifdef __EMSCRIPTEN__
    // A page's audio runs on its one thread beside drawing: a larger buffer keeps it from stuttering.
    static constexpr int BUFFER_FRAMES = 1024;
#else
    static constexpr int BUFFER_FRAMES = 256;
#endif

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts opening the device in the background; returns at once.
    void Open();
    // On the main thread, every frame: once the device has opened (or failed), tells the music
    // channel and the effect player, and logs the outcome, once.
    void Poll();
    // Stops the callback and lets the device go (waits for a background open still under way).
    void Close();
    bool IsOpen() const
    {
        return device != 0 && attached;
    }

private:
    enum class State
    {
        Idle,
        Opening,
        Done
    };
    void OpenNow();
    void Join();
    static void Callback(void* userData, std::uint8_t* stream, int bytes);

    // An SDL thread, so that SDL's per-thread state is freed when it ends.
    SDL_Thread* opener = nullptr;
    std::atomic<State> state{State::Idle};
    std::uint32_t device = 0;
    bool audioStarted = false;
    bool attached = false;
    bool reported = false;
    std::string outcome;
};

} // namespace engine
