#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class MusicSource;
}

// The music manager, kept for the whole run: loops the music at 142 seconds (not at the end of
// the track) and toggles its mute. The mute flag is not stored: each run starts as laid out. The
// first manager also gives the effect player the game's sound effects to compose and every
// button its tap; the music's mute leaves the effects alone.
class AudioManager : public engine::Cloneable<AudioManager>
{
public:
    AudioManager() = default;
    AudioManager(const AudioManager&) = default;

    static constexpr double LOOP_POINT_SECONDS = 142.0;
    // The output's rate, which the effects are composed at.
    static constexpr int EFFECT_SAMPLE_RATE = 44100;

    static AudioManager* Instance() { return instance.Get(); }

    void MuteMusic();
    bool IsMuted() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static engine::Ref<AudioManager> instance;
    engine::MusicSource* musicSource = nullptr;
};
