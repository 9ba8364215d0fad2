#pragma once

#include "art/MusicComposer.h"
#include "engine/audio/MusicTrack.h"

// The game's own music as a track for the engine's music source.
class ComposedMusic : public engine::MusicTrack
{
public:
    void Render(float* interleavedStereo, int frames) override { composer.Render(interleavedStereo, frames); }
    void Restart() override { composer.Restart(); }
    int SampleRate() const override { return composer.SampleRate(); }

private:
    Art::MusicComposer composer;
};
