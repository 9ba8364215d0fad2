#include "engine/sdl/SdlAudio.h"

#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <cstdarg>
#include <dlfcn.h>

namespace engine
{

namespace
{

#ifdef __EMSCRIPTEN__
// A page has neither ALSA nor shared libraries to load.
void SilenceAlsa() {}
#else
// ALSA prints its configuration errors straight to standard error when a machine has no sound
// card. The failure is reported in one line of our own, so its noise is silenced while SDL probes.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!library)
        return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&QuietAlsa);
}
#endif

} // namespace

SdlAudio::~SdlAudio()
{
    Close();
}

void SdlAudio::Open()
{
    if (state != State::Idle)
        return;
    state = State::Opening;
#ifdef __EMSCRIPTEN__
    // A page has no threads to spare, and opening the browser's audio output never blocks.
    OpenNow();
    return;
#endif
    opener = SDL_CreateThread(
        [](void* self)
        {
            static_cast<SdlAudio*>(self)->OpenNow();
            return 0;
        },
        "audio opener", this);
    if (!opener)
    {
        outcome = std::string("No sound output (") + SDL_GetError() + "); the music is silent";
        state = State::Done;
    }
}

void SdlAudio::OpenNow()
{
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        outcome = std::string("No sound output (") + SDL_GetError() + "); the music is silent";
        state = State::Done;
        return;
    }
    audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SdlAudio::Callback;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device wants, so the callback always
    // fills 44100 Hz stereo float.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
        outcome = std::string("No sound output (") + SDL_GetError() + "); the music is silent";
    else
    {
        SDL_PauseAudioDevice(device, 0);
        outcome = std::string("Sound output: ") + SDL_GetCurrentAudioDriver() + ", " +
                  std::to_string(SAMPLE_RATE) + " Hz stereo";
    }
    state = State::Done;
}

void SdlAudio::Poll()
{
    if (reported || state != State::Done)
        return;
    reported = true;
    Join();
    if (device != 0)
    {
        attached = true;
        MusicChannel::Instance().SetDeviceAttached(true);
        EffectPlayer::Instance().SetAudible(true);
    }
    Log::Info(outcome);
}

void SdlAudio::Join()
{
    if (opener)
        SDL_WaitThread(opener, nullptr);
    opener = nullptr;
}

void SdlAudio::Close()
{
    Join();
    if (device != 0)
    {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (attached)
    {
        MusicChannel::Instance().SetDeviceAttached(false);
        EffectPlayer::Instance().SetAudible(false);
        attached = false;
    }
    if (audioStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted = false;
    }
}

void SdlAudio::Callback(void*, std::uint8_t* stream, int bytes)
{
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    auto* out = reinterpret_cast<float*>(stream);
    MusicChannel::Instance().Mix(out, frames);
    EffectPlayer::Instance().MixInto(out, frames);
}

} // namespace engine
