#include "art/EffectComposer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art
{

// One sine voice: a pitch gliding from `from` to `to` hertz, a quick rise and an exponential fall.
struct EffectComposer::Tone
{
    double start;   // seconds into the sound
    double seconds; // until silent
    double from;
    double to;
    float level;
    double attack = 0.004;
    float overtone = 0; // share of the octave above, for a brighter, bell-like colour
};

namespace
{
constexpr double TWO_PI = 2 * std::numbers::pi;
// The tail of every envelope goes down to this before the sound's last sample.
constexpr double FADE_TO = 0.001;

// Rises linearly over `attack` samples, then falls exponentially towards FADE_TO and, with a
// linear ramp on top, reaches exactly 0 at `length` samples. Stepped sample by sample, so that
// composing every sound stays a few milliseconds.
class Envelope
{
public:
    Envelope(double attackSeconds, double seconds, int rate)
        : attack(std::max<std::size_t>(1, static_cast<std::size_t>(attackSeconds * rate))),
          length(static_cast<std::size_t>(seconds * rate))
    {
        const double falling = std::max<double>(1, static_cast<double>(length) - static_cast<double>(attack));
        decay = std::pow(FADE_TO, 1 / falling);
        ramp = 1 / falling;
    }
    float Next()
    {
        float value = 0;
        if (at < attack)
            value = static_cast<float>(at) / static_cast<float>(attack);
        else if (at < length)
        {
            value = static_cast<float>(fall * (1 - ramp * static_cast<double>(at - attack)));
            fall *= decay;
        }
        ++at;
        return value;
    }

private:
    std::size_t attack;
    std::size_t length;
    std::size_t at = 0;
    double decay = 1;
    double ramp = 0;
    double fall = 1;
};

double Midi(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
} // namespace

EffectComposer::EffectComposer(int rate) : sampleRate(std::max(rate, 8000)) {}

std::vector<float> EffectComposer::Silence(double seconds) const
{
    return std::vector<float>(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
}

void EffectComposer::AddTone(std::vector<float>& out, const Tone& tone) const
{
    const auto first = static_cast<std::size_t>(tone.start * sampleRate);
    const auto count = static_cast<std::size_t>(tone.seconds * sampleRate);
    Envelope envelope(tone.attack, tone.seconds, sampleRate);
    // An exponential glide sounds even to the ear: the same ratio every sample.
    const double glide = std::pow(tone.to / tone.from, 1.0 / std::max<std::size_t>(count, 1));
    double hertz = tone.from;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        phase += TWO_PI * hertz / sampleRate;
        if (phase > TWO_PI)
            phase -= TWO_PI;
        hertz *= glide;
        const float level = envelope.Next();
        const double body = std::sin(phase) + tone.overtone * level * std::sin(2 * phase);
        out[first + i] += static_cast<float>(body) * tone.level * level;
    }
}

void EffectComposer::AddNoise(std::vector<float>& out, double start, double seconds, float level, float tone,
                              double attack, unsigned seed) const
{
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(seconds * sampleRate);
    Envelope envelope(attack, seconds, sampleRate);
    unsigned state = seed * 2654435761u + 1u;
    float low = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        state = state * 1664525u + 1013904223u;
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        // A one-pole low-pass: a small `tone` gives a dull thud, a large one a hiss.
        low += tone * (white - low);
        out[first + i] += low * level * envelope.Next();
    }
}

std::vector<float> EffectComposer::Compose(const std::string& name) const
{
    std::vector<float> out;
    if (name == Effects::STEP)
    {
        // A soft footfall: a low, short knock, barely there.
        out = Silence(0.07);
        AddNoise(out, 0, 0.06, 0.22f, 0.08f, 0.002, 3);
        AddTone(out, {0, 0.05, 150, 110, 0.10f});
    }
    else if (name == Effects::PUSH)
    {
        // Wood scraping over stone: a dull knock and a short rough scrape.
        out = Silence(0.2);
        AddTone(out, {0, 0.12, 170, 95, 0.35f, 0.003});
        AddNoise(out, 0, 0.18, 0.28f, 0.18f, 0.01, 7);
    }
    else if (name == Effects::LOCK)
    {
        // A click into place, then a rising two-note chime.
        out = Silence(0.55);
        AddNoise(out, 0, 0.03, 0.3f, 0.5f, 0.001, 11);
        AddTone(out, {0, 0.4, Midi(76), Midi(76), 0.28f, 0.003, 0.35f});
        AddTone(out, {0.09, 0.45, Midi(83), Midi(83), 0.26f, 0.003, 0.35f});
    }
    else if (name == Effects::FALL)
    {
        // A falling whistle ending in a soft thump at the bottom.
        out = Silence(0.5);
        AddTone(out, {0, 0.36, 620, 120, 0.22f, 0.01});
        AddTone(out, {0.3, 0.18, 110, 60, 0.4f, 0.003});
        AddNoise(out, 0.3, 0.15, 0.3f, 0.1f, 0.002, 13);
    }
    else if (name == Effects::SLIDE)
    {
        // A smooth glassy swish.
        out = Silence(0.32);
        AddNoise(out, 0, 0.3, 0.2f, 0.6f, 0.08, 17);
        AddTone(out, {0, 0.3, 1400, 1900, 0.04f, 0.08});
    }
    else if (name == Effects::ARROW)
    {
        // Three quick rising notes: carried along.
        out = Silence(0.26);
        AddTone(out, {0, 0.1, Midi(72), Midi(72), 0.16f, 0.003, 0.2f});
        AddTone(out, {0.05, 0.1, Midi(76), Midi(76), 0.16f, 0.003, 0.2f});
        AddTone(out, {0.1, 0.14, Midi(79), Midi(79), 0.16f, 0.003, 0.2f});
    }
    else if (name == Effects::BLOCKED)
    {
        // A dull, low bump: no, not that way.
        out = Silence(0.12);
        AddTone(out, {0, 0.11, 130, 85, 0.3f, 0.002, 0.5f});
        AddNoise(out, 0, 0.05, 0.15f, 0.06f, 0.001, 19);
    }
    else if (name == Effects::UNDO)
    {
        // A quick swoop downwards, the reverse of going forward.
        out = Silence(0.18);
        AddTone(out, {0, 0.16, 900, 420, 0.16f, 0.01, 0.2f});
        AddNoise(out, 0, 0.12, 0.06f, 0.4f, 0.02, 23);
    }
    else if (name == Effects::WON)
    {
        // A bright major arpeggio that rings out.
        out = Silence(1.1);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            AddTone(out, {0.09 * i, 1.0 - 0.09 * i, Midi(notes[i]), Midi(notes[i]), 0.2f, 0.004, 0.3f});
    }
    else if (name == Effects::STAR)
    {
        // A high sparkle.
        out = Silence(0.4);
        AddTone(out, {0, 0.35, Midi(88), Midi(88), 0.2f, 0.002, 0.4f});
        AddTone(out, {0.03, 0.3, Midi(95), Midi(95), 0.1f, 0.002});
    }
    else if (name == Effects::TAP)
    {
        // A light click of a button.
        out = Silence(0.05);
        AddTone(out, {0, 0.04, 1200, 900, 0.16f, 0.001});
        AddNoise(out, 0, 0.015, 0.12f, 0.7f, 0.0005, 29);
    }
    else if (name == Effects::PAGE)
    {
        // A page turning: a soft rising then falling rustle.
        out = Silence(0.24);
        AddNoise(out, 0, 0.22, 0.22f, 0.35f, 0.07, 31);
    }
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
    return out;
}

} // namespace Art
