/*
 * Works out a score of timed notes once, in the constructor, and turns it into stereo samples on
 * demand. Compose lays chords, melody and arpeggio through AddNote into one list sorted by start.
 * Render then steps through the samples, hands due notes to Start, which claims a voice, and sums
 * what Mix draws from the active voices before adding the echo. Position, voices and delay buffers
 * carry over between Render calls, so a buffer may end in the middle of a note. Note times are
 * held in samples, so the list fits only the rate it was composed for.
 */
#include "art/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art
{

namespace
{

// 192 beats, 48 bars of four, fill exactly 142 seconds: about 81 beats a minute.
constexpr double BEAT_SECONDS = 142.0 / 192.0;
// Twelve phrases of four bars and a coda of six. This must equal the number of chords Compose lays
// out, or the loop would cut notes off or end in silence.
constexpr int BARS = 54;
constexpr int BEATS_PER_BAR = 4;
constexpr double PAD_ATTACK_SECONDS = 1.2;
constexpr double PAD_RELEASE_SECONDS = 1.0;
constexpr double PLUCK_DECAY_SECONDS = 0.9;
constexpr double PLUCK_RELEASE_SECONDS = 0.35;
constexpr double OVERTONE_DECAY_SECONDS = 0.18;
constexpr double BASS_DECAY_SECONDS = 1.6;
constexpr double BASS_RELEASE_SECONDS = 0.25;
constexpr double DELAY_BEATS = 0.75;
constexpr float DELAY_FEEDBACK = 0.45f;
constexpr float DELAY_WET = 0.32f;
constexpr float DELAY_TONE = 0.35f;
constexpr float MASTER = 1.15f;
constexpr float SILENT = 1e-4f;
// A pad voice is two oscillators a few cents apart, which gives it its slow shimmer.
constexpr double DETUNE = 1.00405;

// A small fixed-seed generator: the melody must come out the same on every run and machine.
class Dice
{
public:
    // The multiplication spreads seeds that differ by only one, so that neighbouring motifs do not
    // begin with similar draws.
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    std::uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped.
        return state >> 8;
    }
    // Gives 0 to count - 1; count must be above 0, since it divides.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }
    // Both ends are reachable: 0xFFFF gives exactly 1.
    float Unit() { return static_cast<float>(Next() & 0xFFFF) / 65535.0f; }

private:
    std::uint32_t state;
};

struct Rhythm
{
    std::array<int, 6> eighths; // note lengths in eighths; negative for a rest; 0 ends the bar
};

// The lengths of each pattern, rests counted as positive, add up to 8 eighths, one full bar.
// ComposeMelody draws from the three tables with fixed counts of 9, 4 and 3, so a pattern added
// here needs its count changed there.
constexpr Rhythm FLOWING[] = {{{2, 2, 4}}, {{3, 1, 2, 2}}, {{2, 1, 1, 4}},  {{4, 2, 2}}, {{1, 1, 2, 2, 2}},
                              {{6, 2}},    {{2, 2, 2, 2}}, {{-2, 2, 2, 2}}, {{4, -2, 2}}};
constexpr Rhythm SPARSE[] = {{{4, 4}}, {{-4, 4}}, {{8}}, {{6, 2}}};
constexpr Rhythm RESTING[] = {{{8}}, {{4, 4}}, {{-2, 6}}};

// Takes the note modulo 12, where 0 is C, so midi must not be negative.
bool InMajorScale(int midi)
{
    constexpr bool SCALE[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    return SCALE[midi % 12];
}

// Equal temperament around A at 440 Hz: note 69 gives 440, note 81, an octave up, gives 880.
float Frequency(int midi)
{
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// The factor to apply once per sample so that a level falls to 1/e, about 37 %, after the given
// time. It is a time constant, not the time to silence.
float Decay(double seconds, int sampleRate)
{
    return static_cast<float>(std::exp(-1.0 / (seconds * sampleRate)));
}

} // namespace

MusicComposer::MusicComposer(int rate) : sampleRate(std::max(rate, 8000))
{
    // Kept as a fraction, 32615.625 samples at 44100 Hz, so that rounding happens once per note
    // and does not add up over the piece.
    beatSamples = BEAT_SECONDS * sampleRate;
    lengthSamples = std::llround(BARS * BEATS_PER_BAR * beatSamples);
    // One entry more than a full turn of 4096, because Sine reads the entry after its index when
    // it interpolates.
    sine.resize((1u << SINE_BITS) + 1);
    for (std::size_t i = 0; i < sine.size(); ++i)
    {
        sine[i] =
            static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / (1u << SINE_BITS)));
    }
    // With the rate held at 8000 or more this is at least some 4400 samples, so Render can index
    // the buffers without testing for an empty one.
    auto delaySamples = static_cast<std::size_t>(std::llround(DELAY_BEATS * beatSamples));
    delayLeft.assign(delaySamples, 0.0f);
    delayRight.assign(delaySamples, 0.0f);
    attackStep = static_cast<float>(1.0 / (PAD_ATTACK_SECONDS * sampleRate));
    padRelease = Decay(PAD_RELEASE_SECONDS, sampleRate);
    pluckDecay = Decay(PLUCK_DECAY_SECONDS, sampleRate);
    // A released pluck goes on decaying as before and has the release on top: time constants of
    // 0.9 s and 0.35 s together act like about 0.25 s.
    pluckRelease = pluckDecay * Decay(PLUCK_RELEASE_SECONDS, sampleRate);
    overtoneDecay = Decay(OVERTONE_DECAY_SECONDS, sampleRate);
    bassDecay = Decay(BASS_DECAY_SECONDS, sampleRate);
    bassRelease = Decay(BASS_RELEASE_SECONDS, sampleRate);
    // About 4 ms for a pluck and 20 ms for a bass, long enough to avoid a click at the onset. Mix
    // divides by both, hence the minimum of 1.
    pluckAttack = std::max<std::int64_t>(1, sampleRate / 250);
    bassAttack = std::max<std::int64_t>(1, sampleRate / 50);
    // Has to come after beatSamples is set, because AddNote converts beats to samples with it.
    Compose();
}

double MusicComposer::LengthSeconds() const
{
    return static_cast<double>(lengthSamples) / sampleRate;
}

// Reads the published copy, since position itself changes while Render runs. The copy is refreshed
// once per Render call, so the time advances in steps of one buffer.
double MusicComposer::PositionSeconds() const
{
    return static_cast<double>(published.load(std::memory_order_relaxed)) / sampleRate;
}

// The score stays as it is; only the playing state is cleared.
void MusicComposer::Restart()
{
    position = 0;
    nextNote = 0;
    for (auto& voice : voices)
    {
        // Clearing the flag is enough, because Start sets the other fields again when the voice is
        // reused.
        voice.active = false;
    }
    std::fill(delayLeft.begin(), delayLeft.end(), 0.0f);
    std::fill(delayRight.begin(), delayRight.end(), 0.0f);
    delayAt = 0;
    delayToneLeft = 0;
    delayToneRight = 0;
    published.store(0, std::memory_order_relaxed);
}

// Phrase n starts at bar 4n. The chords are gathered into one list whose index is the bar number,
// which ComposeChords relies on to recognise the introduction, the end of the main piece and the
// coda.
void MusicComposer::Compose()
{
    const Chord c{0, 4, 0}, cMaj7{0, 4, 11}, am{9, 3, 0}, am7{9, 3, 10}, f{5, 4, 0}, fMaj7{5, 4, 11},
        g{7, 4, 0}, gSus{7, 5, 0}, dm7{2, 3, 10}, em{4, 3, 0};
    const std::vector<Chord> home = {c, am, f, g};
    const std::vector<Chord> minor = {am, f, c, g};
    const std::vector<Chord> lift = {f, g, em, am};
    const std::vector<Chord> bridge = {dm7, g, cMaj7, am7};
    const std::vector<Chord> cadence = {fMaj7, gSus, g, c};
    const std::vector<Chord> coda = {cMaj7, am7, fMaj7, c, dm7, gSus};

    struct Phrase
    {
        const std::vector<Chord>* chords;
        std::uint32_t melody; // motif in the high half, variation in the low half; 0 for none
        bool arpeggio;
        bool sparse;
    };
    // Twelve phrases of four bars up to 142 s: an introduction, then the tune, its answer and
    // its variations, a sparser bridge, and a cadence that comes home.
    const Phrase phrases[] = {
        {&home, 0, false, false},        {&home, 0x10000, false, false}, {&minor, 0x20000, false, false},
        {&home, 0x10001, false, false},  {&lift, 0x30000, true, false},  {&minor, 0x20001, false, false},
        {&bridge, 0x40000, true, true},  {&lift, 0x30001, false, false}, {&home, 0x10002, true, false},
        {&minor, 0x20000, false, false}, {&lift, 0x30002, true, false},  {&cadence, 0x50000, false, false},
    };
    std::vector<Chord> all;
    for (int phrase = 0; phrase < 12; ++phrase)
    {
        const auto& chords = *phrases[phrase].chords;
        all.insert(all.end(), chords.begin(), chords.end());
        if (phrases[phrase].melody != 0)
        {
            // The sparse flag only lowers the level here; the thinner rhythm is chosen inside
            // ComposeMelody from the motif number.
            ComposeMelody(phrase * 4, chords, phrases[phrase].melody, phrases[phrase].sparse ? 0.17f : 0.22f);
        }
        if (phrases[phrase].arpeggio)
        {
            ComposeArpeggio(phrase * 4, chords, 0.045f);
        }
    }
    all.insert(all.end(), coda.begin(), coda.end());
    ComposeChords(all);
    // The coda keeps a few far-apart notes, quieter, until the loop comes round.
    ComposeMelody(48, {coda.begin(), coda.begin() + 4}, 0x60000, 0.11f);
    // Render takes notes strictly in this order and never looks back. Keeping notes with equal
    // starts in the order they were composed also keeps their voice assignment the same on each
    // run.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
}

// Lays a held pad chord and two bass notes under each bar.
void MusicComposer::ComposeChords(const std::vector<Chord>& chords)
{
    const int bars = static_cast<int>(chords.size());
    for (int bar = 0; bar < bars; ++bar)
    {
        const Chord& chord = chords[bar];
        double beat = bar * BEATS_PER_BAR;
        // The home chord that ends the main piece lets go early, so it has faded by 142 s.
        bool last = bar == 47;
        double held = last ? 1.5 : BEATS_PER_BAR;
        float padLevel = bar >= 48 ? 0.04f : 0.05f;
        // Roots above G drop an octave to keep the pads in one register. C gives 48 and the tones
        // 55, 60, 64 and 67; A gives 45 and, as a minor chord, 52, 57, 60 and 64.
        int low = 48 + chord.root - (chord.root > 7 ? 12 : 0);
        const int tones[] = {low + 7, low + 12, low + 12 + chord.third, low + 19};
        const float pans[] = {-0.45f, -0.15f, 0.15f, 0.45f};
        for (int i = 0; i < 4; ++i)
        {
            AddNote(beat, held, tones[i], padLevel, pans[i], Instrument::Pad);
        }
        if (chord.seventh != 0)
        {
            AddNote(beat, held, low + 12 + chord.seventh, padLevel * 0.8f, 0.3f, Instrument::Pad);
        }
        // Softest in the coda, a little stronger in the four bars of introduction, full elsewhere.
        float bassLevel = bar < 4 ? 0.14f : bar >= 48 ? 0.1f : 0.2f;
        int bass = 36 + chord.root;
        if (last)
        {
            AddNote(beat, 2, bass, bassLevel, 0, Instrument::Bass);
            continue;
        }
        AddNote(beat, 2, bass, bassLevel, 0, Instrument::Bass);
        // Even bars move to the fifth on the third beat, odd bars repeat the root, so the bass
        // alternates from bar to bar.
        AddNote(beat + 2, 2, bar % 2 == 0 ? bass + 7 : bass, bassLevel * 0.8f, 0, Instrument::Bass);
    }
}

// A random walk over scale steps that is pulled to a chord tone on strong beats. Each draw moves
// its generator on, so adding, removing or reordering one changes the notes that follow.
void MusicComposer::ComposeMelody(int firstBar, const std::vector<Chord>& chords, std::uint32_t seed,
                                  float level)
{
    // Scale steps over the melody's range, G4 to C6.
    std::vector<int> scale;
    for (int midi = 67; midi <= 84; ++midi)
    {
        if (InMajorScale(midi))
        {
            scale.push_back(midi);
        }
    }
    const int last = static_cast<int>(scale.size()) - 1;
    // The walk starts on C5, index 3 of the 11 scale notes.
    int at = static_cast<int>(std::find(scale.begin(), scale.end(), 72) - scale.begin());
    // Motifs 4 and 6 are the bridge and the coda, motif 5 is the cadence; renumbering the phrases
    // in Compose means changing these tests.
    bool sparse = (seed >> 16) == 4 || (seed >> 16) == 6;
    bool homecoming = (seed >> 16) == 5;
    // The first two bars belong to the motif and come back in every variation; the last two vary.
    Dice motif(seed >> 16);
    // Seeded with both halves: 0x10001 and 0x10002 share their first two bars and part ways in the
    // third.
    Dice variation(seed);
    const int bars = static_cast<int>(chords.size());
    for (int bar = 0; bar < bars; ++bar)
    {
        Dice& dice = bar < 2 ? motif : variation;
        const Chord& chord = chords[bar];
        auto isChordTone = [&](int midi)
        {
            // Pitch above the chord's root within one octave. A seventh does not count as a place
            // to rest.
            int pc = ((midi - chord.root) % 12 + 12) % 12;
            return pc == 0 || pc == chord.third || pc == 7;
        };
        bool closing = bar == bars - 1;
        const Rhythm& rhythm = closing  ? RESTING[dice.Below(3)]
                               : sparse ? SPARSE[dice.Below(4)]
                                        : FLOWING[dice.Below(9)];
        int eighth = 0;
        for (int length : rhythm.eighths)
        {
            if (length == 0)
            {
                break;
            }
            if (length < 0)
            {
                // The length is negative, so subtracting it moves forward: a rest of -2 advances
                // by two eighths.
                eighth -= length;
                continue;
            }
            // Balanced between up and down, with single steps the likeliest at four in seven, so
            // the tune moves smoothly and has no drift of its own.
            constexpr int STEPS[] = {-2, -1, -1, 0, 1, 1, 2};
            at = std::clamp(at + STEPS[dice.Below(7)], 0, last);
            // Eighths 0 and 4, the first and third beats.
            bool strong = eighth % 4 == 0;
            if (strong && !isChordTone(scale[at]))
            {
                // Lean to the nearest chord tone, up or down as the dice say.
                int way = dice.Below(2) == 0 ? -1 : 1;
                // Over C major, a D may go down to C or up to E, while an A can only go down to G,
                // because B is not in the chord.
                if (at + way < 0 || at + way > last || !isChordTone(scale[at + way]))
                {
                    way = -way;
                }
                at = std::clamp(at + way, 0, last);
            }
            // The note that reaches the end of the phrase's last bar; in the cadence it is forced
            // to C5.
            bool finalNote = closing && eighth + length >= 8;
            if (finalNote && homecoming)
            {
                at = static_cast<int>(std::find(scale.begin(), scale.end(), 72) - scale.begin());
            }
            float accent = strong ? 1.0f : 0.82f;
            float pan = (dice.Unit() - 0.5f) * 0.6f;
            double beat = (firstBar + bar) * BEATS_PER_BAR + eighth * 0.5;
            // Sounds for nine tenths of its written length, which leaves a small gap before the
            // next note, and varies by up to a tenth in level.
            AddNote(beat, length * 0.5 * 0.9, scale[at], level * accent * (0.9f + 0.2f * dice.Unit()), pan,
                    Instrument::Pluck);
            eighth += length;
        }
    }
}

void MusicComposer::ComposeArpeggio(int firstBar, const std::vector<Chord>& chords, float level)
{
    constexpr int ORDER[] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar)
    {
        const Chord& chord = chords[bar];
        // Roots above E drop an octave, then the whole figure sounds an octave higher: F major
        // gives 65, 69, 72 and 77, heard as 77, 81, 84 and 89.
        int root = 72 + chord.root - (chord.root > 4 ? 12 : 0);
        const int tones[] = {root, root + chord.third, root + 7, root + 12};
        for (int i = 0; i < 8; ++i)
        {
            double beat = (firstBar + bar) * BEATS_PER_BAR + i * 0.5;
            AddNote(beat, 0.45, tones[ORDER[i]] + 12, level * (i % 2 == 0 ? 1.0f : 0.75f),
                    i % 2 == 0 ? -0.5f : 0.5f, Instrument::Pluck);
        }
    }
}

void MusicComposer::AddNote(double beat, double beats, int midi, float level, float pan,
                            Instrument instrument)
{
    // The share of a full turn per sample, scaled to 2^32. The limit below holds it under half a
    // turn, the highest pitch a sample rate can carry, and within range of the conversion.
    double step = Frequency(midi) / sampleRate * 4294967296.0;
    notes.push_back({std::llround(beat * beatSamples),
                     std::max<std::int64_t>(1, std::llround(beats * beatSamples)),
                     static_cast<std::uint32_t>(std::min(step, 2147483647.0)), level, pan, instrument});
}

// Takes the first free voice or, when none is free, the one that sounds quietest at this moment,
// where the cut is least heard.
void MusicComposer::Start(const Note& note)
{
    Voice* chosen = nullptr;
    for (auto& voice : voices)
    {
        if (!voice.active)
        {
            chosen = &voice;
            break;
        }
        if (!chosen || voice.envelope * voice.level < chosen->envelope * chosen->level)
        {
            chosen = &voice;
        }
    }
    Voice& voice = *chosen;
    voice.active = true;
    voice.instrument = note.instrument;
    voice.phase = 0;
    voice.phaseDetuned = 0;
    voice.step = note.step;
    voice.stepDetuned = static_cast<std::uint32_t>(note.step * DETUNE);
    voice.age = 0;
    voice.length = note.length;
    voice.level = note.level;
    // A pluck starts at full envelope and is faded in by a separate ramp in Mix; pad and bass
    // envelopes climb from zero.
    voice.envelope = note.instrument == Instrument::Pluck ? 1.0f : 0.0f;
    voice.overtone = 1.0f;
    // Equal-power panning: the squares of the two gains add up to 1, so loudness holds across the
    // field. Centre gives about 0.71 on each side, -1 gives left only.
    float angle = (note.pan + 1) * std::numbers::pi_v<float> / 4;
    voice.left = std::cos(angle);
    voice.right = std::sin(angle);
}

float MusicComposer::Sine(std::uint32_t phase) const
{
    constexpr int FRACTION_BITS = 32 - SINE_BITS;
    constexpr float SCALE = 1.0f / static_cast<float>(1u << FRACTION_BITS);
    // The top 12 bits select the table entry, the low 20 the place between it and the next.
    std::uint32_t index = phase >> FRACTION_BITS;
    float fraction = static_cast<float>(phase & ((1u << FRACTION_BITS) - 1)) * SCALE;
    return sine[index] + (sine[index + 1] - sine[index]) * fraction;
}

void MusicComposer::Mix(Voice& voice, float& dry, float& send)
{
    bool held = voice.age < voice.length;
    float sample = 0;
    switch (voice.instrument)
    {
    case Instrument::Pad:
        // A release may come before the attack is complete and then fades from the level reached:
        // the pad of bar 47, held 1.1 s against an attack of 1.2 s, gets to about 0.92.
        voice.envelope = held ? std::min(1.0f, voice.envelope + attackStep) : voice.envelope * padRelease;
        // Multiplying the phase wraps at 2^32, a full turn, so the harmonics stay exactly in tune
        // with the fundamental.
        sample = 0.5f * (Sine(voice.phase) + 0.3f * Sine(voice.phase * 2) + 0.12f * Sine(voice.phase * 3) +
                         Sine(voice.phaseDetuned) + 0.3f * Sine(voice.phaseDetuned * 2));
        voice.phaseDetuned += voice.stepDetuned;
        break;
    case Instrument::Pluck:
    {
        voice.envelope *= held ? pluckDecay : pluckRelease;
        voice.overtone *= overtoneDecay;
        float attack = voice.age < pluckAttack ? static_cast<float>(voice.age) / pluckAttack : 1.0f;
        sample = attack * (Sine(voice.phase) +
                           voice.overtone * (0.5f * Sine(voice.phase * 2) + 0.25f * Sine(voice.phase * 3)));
        break;
    }
    case Instrument::Bass:
        if (voice.age < bassAttack)
        {
            // Counting from age + 1 makes the last attack sample exactly 1, from which the decay
            // carries on without a step.
            voice.envelope = static_cast<float>(voice.age + 1) / bassAttack;
        }
        else
        {
            voice.envelope *= held ? bassDecay : bassRelease;
        }
        // Enough second harmonic that the line still carries on a phone's small speaker.
        sample = Sine(voice.phase) + 0.3f * Sine(voice.phase * 2);
        break;
    }
    voice.phase += voice.step;
    ++voice.age;
    sample *= voice.envelope * voice.level;
    dry = sample;
    // The bass sends nothing, which keeps the echo from blurring the low end.
    send = voice.instrument == Instrument::Pluck ? 0.6f : voice.instrument == Instrument::Pad ? 0.15f : 0.0f;
    send *= sample;
    // The test for held matters: a pad's envelope after its first sample is also below the
    // threshold, and without it the voice would be dropped as it starts.
    if (!held && voice.envelope < SILENT)
    {
        voice.active = false;
    }
}

void MusicComposer::Render(float* out, int frames)
{
    if (out == nullptr || frames <= 0)
    {
        return;
    }
    for (int frame = 0; frame < frames; ++frame)
    {
        // A loop, since a chord's notes share one start sample.
        while (nextNote < notes.size() && notes[nextNote].start <= position)
        {
            Start(notes[nextNote++]);
        }
        float left = 0, right = 0, sendLeft = 0, sendRight = 0;
        for (auto& voice : voices)
        {
            if (voice.active)
            {
                float dry = 0, send = 0;
                Mix(voice, dry, send);
                left += dry * voice.left;
                right += dry * voice.right;
                sendLeft += send * voice.left;
                sendRight += send * voice.right;
            }
        }
        // Ping-pong: the echo crosses sides each time round, a little darker each time.
        float echoLeft = delayLeft[delayAt];
        float echoRight = delayRight[delayAt];
        delayToneLeft += (echoLeft - delayToneLeft) * DELAY_TONE;
        delayToneRight += (echoRight - delayToneRight) * DELAY_TONE;
        // The slot was read above and is now overwritten, to be heard one lap later. A note enters
        // on the left only: it echoes left after 0.75 beats, right after 1.5, and left again after
        // 2.25 at less than half the strength.
        delayLeft[delayAt] = (sendLeft + sendRight) * 0.5f + delayToneRight * DELAY_FEEDBACK;
        delayRight[delayAt] = delayToneLeft;
        if (++delayAt == delayLeft.size())
        {
            delayAt = 0;
        }
        // Bends loud peaks smoothly instead of clipping them and keeps the output within [-1, 1].
        out[2 * frame] = std::tanh((left + echoLeft * DELAY_WET) * MASTER);
        out[2 * frame + 1] = std::tanh((right + echoRight * DELAY_WET) * MASTER);
        if (++position >= lengthSamples)
        {
            // The loop: voices and echoes ring on into the start, so the seam is not heard.
            position = 0;
            nextNote = 0;
        }
    }
    published.store(position, std::memory_order_relaxed);
}

} // namespace Art
