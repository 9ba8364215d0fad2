#pragma once

#include <array>
#include <string>
#include <vector>

namespace Art
{

// The names of the game's short sounds, as the effect player knows them.
namespace Effects
{
inline constexpr const char* STEP = "step";
inline constexpr const char* PUSH = "push";
inline constexpr const char* LOCK = "lock";
inline constexpr const char* FALL = "fall";
inline constexpr const char* SLIDE = "slide";
inline constexpr const char* ARROW = "arrow";
inline constexpr const char* BLOCKED = "blocked";
inline constexpr const char* UNDO = "undo";
inline constexpr const char* WON = "won";
inline constexpr const char* STAR = "star";
inline constexpr const char* TAP = "tap";
inline constexpr const char* PAGE = "page";

inline constexpr std::array<const char*, 12> ALL = {STEP,    PUSH, LOCK, FALL, SLIDE, ARROW,
                                                    BLOCKED, UNDO, WON,  STAR, TAP,   PAGE};
} // namespace Effects

// The game's short sounds, synthesised from sines and filtered noise: soft and short for what
// happens often (a step, a tap), brighter and longer for what is rare (a lock, a win). Each sound
// starts on its first sample (no silence before it) and ends faded to silence, so it can be cut
// into any buffer without a click. Deterministic: the same rate gives the same samples.
class EffectComposer
{
public:
    // Frames per second of the output; rates below 8000 are raised to 8000.
    explicit EffectComposer(int sampleRate = 44100);

    // Mono samples in [-1, 1] of the sound called `name` (see Effects); empty for an unknown name.
    std::vector<float> Compose(const std::string& name) const;
    int SampleRate() const { return sampleRate; }

private:
    struct Tone;
    std::vector<float> Silence(double seconds) const;
    void AddTone(std::vector<float>& out, const Tone& tone) const;
    void AddNoise(std::vector<float>& out, double start, double seconds, float level, float tone,
                  double attack, unsigned seed) const;

    int sampleRate;
};

} // namespace Art
