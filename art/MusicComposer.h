#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace Art
{

// The game's music, synthesised as it plays: a calm piece in C major at about 81 beats a minute,
// soft pads over a gentle bass, a plucked melody drawn from a fixed-seed generator, and a light
// ping-pong delay. The score is worked out once on construction (a few hundred notes, well under a
// millisecond); Render only plays it, without allocating or locking, so it can run in the audio
// callback. The piece is 54 bars, LengthSeconds() of about 159.8 s, and loops seamlessly after
// that; bar 48 starts at exactly 142 s, where the main piece has come to rest on its home chord
// (the game's music manager restarts the track there) and a quiet coda leads back to the start.
// Output is deterministic: the same sample rate gives the same samples, however Render's calls
// are split. Render and Restart must not run at the same time (the audio device's lock keeps them
// apart); PositionSeconds may be read from any thread.
class MusicComposer
{
public:
    // Frames per second of the output; rates below 8000 are raised to 8000.
    explicit MusicComposer(int sampleRate = 44100);

    // Fills the next `frames` stereo frames (left, right, left, ...) with values in [-1, 1]. A null
    // buffer or a count of 0 or less does nothing.
    void Render(float* interleavedStereo, int frames);
    // Seconds of the piece played so far, in [0, LengthSeconds()); starts again at 0 on each loop.
    double PositionSeconds() const;
    // Back to the very start: silence, no notes sounding, empty delay.
    void Restart();
    double LengthSeconds() const;
    int SampleRate() const { return sampleRate; }

private:
    enum class Instrument : std::uint8_t
    {
        Pad,
        Pluck,
        Bass
    };
    struct Note
    {
        std::int64_t start;  // sample of the piece at which it begins
        std::int64_t length; // samples until its release
        std::uint32_t step;  // phase step per sample, a full turn being 2^32
        float level;
        float pan; // -1 left .. 1 right
        Instrument instrument;
    };
    struct Voice
    {
        bool active = false;
        Instrument instrument = Instrument::Pad;
        std::uint32_t phase = 0;
        std::uint32_t phaseDetuned = 0;
        std::uint32_t step = 0;
        std::uint32_t stepDetuned = 0;
        std::int64_t age = 0;
        std::int64_t length = 0;
        float level = 0;
        float envelope = 0;
        float overtone = 0; // the brightness of a pluck, dying away faster than its body
        float left = 0;
        float right = 0;
    };
    struct Chord
    {
        int root;    // pitch class, 0 = C
        int third;   // semitones above the root: 4 major, 3 minor, 5 suspended
        int seventh; // 0 for none
    };

    static constexpr int VOICES = 48;
    static constexpr int SINE_BITS = 12;

    void Compose();
    void ComposeChords(const std::vector<Chord>& chords);
    void ComposeMelody(int firstBar, const std::vector<Chord>& chords, std::uint32_t seed, float level);
    void ComposeArpeggio(int firstBar, const std::vector<Chord>& chords, float level);
    void AddNote(double beat, double beats, int midi, float level, float pan, Instrument instrument);
    void Start(const Note& note);
    float Sine(std::uint32_t phase) const;
    // Advances one voice by a sample: its dry output and what it sends to the delay.
    void Mix(Voice& voice, float& dry, float& send);

    int sampleRate;
    std::int64_t lengthSamples = 0;
    double beatSamples = 0;
    std::vector<Note> notes;
    std::vector<float> sine;
    std::array<Voice, VOICES> voices{};
    std::vector<float> delayLeft;
    std::vector<float> delayRight;
    std::size_t delayAt = 0;
    float delayToneLeft = 0;
    float delayToneRight = 0;
    float attackStep = 0;
    float padRelease = 0;
    float pluckDecay = 0;
    float pluckRelease = 0;
    float overtoneDecay = 0;
    float bassDecay = 0;
    float bassRelease = 0;
    std::int64_t pluckAttack = 1;
    std::int64_t bassAttack = 1;

    std::int64_t position = 0;
    std::size_t nextNote = 0;
    std::atomic<std::int64_t> published{0};
};

} // namespace Art
