/*
 * Judges the composed track by the samples it hands out: that it repeats exactly, stays in range
 * and carries on past its end. A composer keeps its own position, so successive Play calls on one
 * object continue where the last stopped, and tests that need the opening use a new object or
 * Restart. Samples are interleaved left and right, so buffer indices run at twice the frame count.
 */
#include "art/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// A low rate keeps the long renders quick; the piece is the same at any rate.
constexpr int RATE = 8000;

// Render counts frames while the buffer counts samples, hence the factor of 2. The last block is
// cut to what remains: 20 s is 160000 frames, and blocks of 37 end with one of 12.
std::vector<float> Play(Art::MusicComposer& composer, double seconds, int block = 256)
{
    auto frames = static_cast<int>(seconds * composer.SampleRate());
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (int done = 0; done < frames; done += block)
    {
        composer.Render(samples.data() + 2 * done, std::min(block, frames - done));
    }
    return samples;
}

// Measures the loudness of samples from up to but not including to; to must be the larger, or the
// mean divides by zero.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
    {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Indices of the interleaved samples of a span of seconds.
std::size_t At(double seconds)
{
    // Doubling after the cut to whole frames keeps the index even, so a span starts on a frame's
    // first sample.
    return static_cast<std::size_t>(seconds * RATE) * 2;
}

TEST(MusicComposer, LastsLongerThanTheLoopPointOf142Seconds)
{
    Art::MusicComposer composer(RATE);
    EXPECT_GT(composer.LengthSeconds(), 142.0);
    EXPECT_LT(composer.LengthSeconds(), 200.0);
    EXPECT_EQ(Art::MusicComposer().SampleRate(), 44100);
    // The length in seconds must not depend on the rate, or tests at the low rate would say
    // nothing about the default one.
    EXPECT_NEAR(Art::MusicComposer().LengthSeconds(), composer.LengthSeconds(), 0.001);
}

TEST(MusicComposer, TwoComposersPlayTheSameSamplesHoweverTheCallsAreSplit)
{
    Art::MusicComposer first(RATE), second(RATE);
    auto a = Play(first, 20, 256);
    // 37 does not divide 256, so the blocks end at different places and any state tied to a block
    // would show.
    auto b = Play(second, 20, 37);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
}

TEST(MusicComposer, PlaysWithinRangeWithoutGapsAndComesToRestAt142Seconds)
{
    Art::MusicComposer composer(RATE);
    auto samples = Play(composer, 142);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                            [](float s) { return std::isfinite(s) && s >= -1.0f && s <= 1.0f; }));
    float peak = 0;
    for (float s : samples)
    {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.98f) << "the mix should leave headroom rather than lean on the limiter";
    // Every two-second stretch after the first second has something to hear.
    for (double t = 1; t + 2 <= 142; t += 2)
    {
        // The last stretch runs from 139 to 141 s, which leaves the fading end to the check below.
        EXPECT_GT(Rms(samples, At(t), At(t + 2)), 0.005) << "quiet at " << t << " s";
    }
    // The game cuts the track at 142 s: that should fall on a fading chord, not mid-phrase.
    double body = Rms(samples, At(20), At(120));
    double ending = Rms(samples, At(141.5), At(142));
    EXPECT_LT(ending, body * 0.5);
}

TEST(MusicComposer, PositionAdvancesAndLoopsWithoutASeam)
{
    Art::MusicComposer composer(RATE);
    EXPECT_EQ(composer.PositionSeconds(), 0.0);
    auto start = Play(composer, 1.5);
    EXPECT_NEAR(composer.PositionSeconds(), 1.5, 1.0 / RATE);
    double length = composer.LengthSeconds();
    // Plays to the end and 4 s beyond, so the position must have wrapped round to 4.
    auto rest = Play(composer, length - 1.5 + 4);
    EXPECT_NEAR(composer.PositionSeconds(), 4, 2.0 / RATE);
    std::vector<float> samples = start;
    samples.insert(samples.end(), rest.begin(), rest.end());
    std::size_t seam = static_cast<std::size_t>(std::llround(length * RATE)) * 2;
    // No jump bigger than the music's own moves across the seam, and sound on both sides.
    float jump = 0, largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
    {
        // Two samples back is the same channel one frame earlier.
        float step = std::abs(samples[i] - samples[i - 2]);
        largest = std::max(largest, step);
        if (i >= seam - 2 && i < seam + 4)
        {
            jump = std::max(jump, step);
        }
    }
    EXPECT_LE(jump, largest);
    EXPECT_GT(Rms(samples, seam - At(1), seam), 0.003);
    EXPECT_GT(Rms(samples, seam, seam + At(1)), 0.003);
}

TEST(MusicComposer, IgnoresEmptyAndBadRenderCalls)
{
    Art::MusicComposer composer(RATE);
    composer.Render(nullptr, 100);
    // 7 lies outside the range of audio samples, so a write would be noticed.
    float frame[2] = {7, 7};
    composer.Render(frame, 0);
    composer.Render(frame, -5);
    EXPECT_EQ(frame[0], 7.0f);
    EXPECT_EQ(composer.PositionSeconds(), 0.0);
    EXPECT_EQ(Art::MusicComposer(0).SampleRate(), 8000);
}

TEST(MusicComposer, RestartPlaysTheSameOpeningAgain)
{
    Art::MusicComposer composer(RATE);
    auto opening = Play(composer, 3);
    // Moves well into the piece so that Restart has notes and position to clear; exact equality
    // below would reveal any leftover.
    Play(composer, 50);
    composer.Restart();
    EXPECT_EQ(composer.PositionSeconds(), 0.0);
    auto again = Play(composer, 3);
    EXPECT_TRUE(opening == again);
}

TEST(MusicComposer, DifferentStretchesSoundDifferent)
{
    Art::MusicComposer composer(RATE);
    auto samples = Play(composer, 40);
    // A later phrase is not a copy of an earlier one sample for sample.
    std::vector<float> early(samples.begin() + At(12), samples.begin() + At(24));
    std::vector<float> late(samples.begin() + At(24), samples.begin() + At(36));
    EXPECT_FALSE(early == late);
}

} // namespace
