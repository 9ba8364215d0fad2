// The effect player composes a sound the first time it is played where a device hears it, and
// only then: a run nobody hears writes down what it asked for and composes nothing.
#include "engine/audio/EffectPlayer.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using engine::EffectPlayer;

namespace
{

// The player is one shared instance, so whatever a test leaves in it reaches the next one. SetUp
// therefore stops sounds and empties the request log before it installs a composer that counts its
// calls by name.
class EffectComposing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        player.StopAll();
        player.Take();
        player.SetComposer(
            [this](const std::string& name)
            {
                ++composed[name];
                // Names beginning with "tone" give a steady 0.5, which shows in any mixed sample;
                // other names give no samples, standing for a sound the composer does not know.
                return name.starts_with("tone") ? std::vector<float>(64, 0.5f) : std::vector<float>{};
            });
    }
    void TearDown() override
    {
        // The composer holds this fixture's address, so it must be gone before the fixture is.
        player.SetComposer({});
        player.SetAudible(false);
        player.StopAll();
        player.Take();
    }
    // The first sample of the next buffer over silence.
    float NextSample()
    {
        std::vector<float> buffer(32, 0.0f);
        player.MixInto(buffer.data(), 16);
        return buffer[0];
    }

    EffectPlayer& player = EffectPlayer::Instance();
    std::map<std::string, int> composed;
};

TEST_F(EffectComposing, NothingIsComposedWhileNobodyHearsButEveryRequestIsWrittenDown)
{
    player.Play("tone unheard");
    player.Play("tone unheard");
    EXPECT_TRUE(composed.empty());
    EXPECT_FALSE(player.Has("tone unheard"));
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"tone unheard", "tone unheard"}));
    EXPECT_EQ(NextSample(), 0.0f);
}

TEST_F(EffectComposing, ASoundIsComposedWhenFirstHeardSoundsInTheNextBufferAndIsKept)
{
    player.SetAudible(true);
    player.Play("tone heard");
    EXPECT_GT(NextSample(), 0.0f);
    player.Play("tone heard");
    EXPECT_GT(NextSample(), 0.0f);
    EXPECT_EQ(composed["tone heard"], 1);
    EXPECT_TRUE(player.Has("tone heard"));
}

TEST_F(EffectComposing, ANameTheComposerDoesNotKnowIsSilentAndAskedForOnce)
{
    player.SetAudible(true);
    player.Play("unknown");
    player.Play("unknown");
    EXPECT_EQ(NextSample(), 0.0f);
    // The empty answer is kept like a real sound, or the second Play would compose again.
    EXPECT_EQ(composed["unknown"], 1);
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"unknown", "unknown"}));
}

TEST_F(EffectComposing, EffectsOffComposeNothing)
{
    player.SetAudible(true);
    player.SetEnabled(false);
    player.Play("tone off");
    // TearDown does not turn effects back on, so the test does it here, before the checks.
    player.SetEnabled(true);
    EXPECT_TRUE(composed.empty());
    // Unlike an unheard request, one made with effects off is not even written down.
    EXPECT_TRUE(player.Take().empty());
}

} // namespace
