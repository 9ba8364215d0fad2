// Which sound each moment of play makes: one effect for each event, in the order things happen,
// and none while effects are off.
#include "art/EffectComposer.h"
#include "engine/app/Runtime.h"
#include "engine/audio/EffectPlayer.h"
#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>

namespace
{

using Effects = std::vector<std::string>;

// The heard list is compared whole, so a missing effect, a repeated one or a wrong order all fail
// the moment.
struct Moment
{
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits
    // or underscores.
    const char* name;
    std::string row; // the board's one row between two rows of wall
    // Letters each followed by a number: r walks right, u walks up into the wall row, z undoes. "r
    // 0.5 z 0.2" is a step and then its undo.
    const char* keys;
    Effects heard;
};

std::string Board(const std::string& row)
{
    // Semicolons separate cells, so there is one cell more than there are semicolons: "#;P; ;
    // ;L;l;#" has six of them and seven cells.
    const auto cells = std::count(row.begin(), row.end(), ';') + 1;
    // The first wall cell is written here and the loop starts at 1, so seven cells give one "#"
    // and six ";#". The walls must be as wide as the row, as they close the board above and below
    // it.
    std::string wall = "#";
    for (long i = 1; i < cells; ++i)
        wall += ";#";
    return ReplayFixture::Level({wall, row, wall});
}

// Ice sounds once for each cell crossed: one ice cell gives one slide, two give two. The solved
// board sounds the lock before the win, and the stars after it one by one.
const std::vector<Moment> MOMENTS = {
    {"AStepToAFreeCell", "#;P; ; ;L;l;#", "r 0.5", {"step"}},
    {"AStepIntoAWall", "#;P; ;L;l;#", "u 0.5", {"blocked"}},
    {"APushOfACrate", "#;P;R; ; ;r;#", "r 0.5", {"push"}},
    {"APushAgainstAWall", "#;P;R;#;r;#", "r 0.5", {"blocked"}},
    {"AStepOntoAnArrow", "#;P;>; ;L;l;#", "r 0.5", {"blocked"}},
    {"ACrateIntoAHole", "#;P;R;H; ;L;l;#", "r 1", {"push", "fall"}},
    {"ACrateOverIce", "#;P;R;I; ; ;L;l;#", "r 1", {"push", "slide"}},
    {"ACrateOverTwoIceCells", "#;P;R;I;I; ; ;L;l;#", "r 1.5", {"push", "slide", "slide"}},
    {"ACrateCarriedByAnArrow", "#;P;R;>; ; ;L;l;#", "r 1", {"push", "arrow"}},
    {"AStepUndone", "#;P; ; ;L;l;#", "r 0.5 z 0.2", {"step", "undo"}},
    {"AnUndoWithNothingToTakeBack", "#;P; ;L;l;#", "z 0.2", {}},
    {"ALockOnTheLastSwitchAndItsThreeStars",
     "#;P;R;r; ;#",
     "r 2",
     {"push", "lock", "won", "star", "star", "star"}},
    {"TwoStepsThenAPush", "#;P; ; ;R; ;r;#", "r 0.4 r 0.4 r 0.4", {"step", "step", "push"}},
};

class SoundEffectsTest : public ::testing::TestWithParam<Moment>
{
protected:
    // The player is one instance shared by the whole test program. Take hands over the effects
    // noted so far and empties the list, so nothing from an earlier test is counted.
    void SetUp() override { engine::EffectPlayer::Instance().Take(); }
    // The player outlives the test, so effects are switched on again here, even when an assertion
    // ended the test early.
    void TearDown() override { engine::EffectPlayer::Instance().SetEnabled(true); }
};

TEST_P(SoundEffectsTest, EachEventSoundsItsEffectOnce)
{
    TimedPlay play(Board(GetParam().row));
    ASSERT_TRUE(play.Built());
    // Drops whatever building the board noted; from here on the list holds just what the keys
    // cause.
    engine::EffectPlayer::Instance().Take();
    play.Play(GetParam().keys);
    EXPECT_EQ(engine::EffectPlayer::Instance().Take(), GetParam().heard);
}

TEST_P(SoundEffectsTest, NothingSoundsWhileEffectsAreOff)
{
    TimedPlay play(Board(GetParam().row));
    ASSERT_TRUE(play.Built());
    // Switched off through the game manager, as the game does it, and after the board is built,
    // when the manager exists.
    GameManager::Instance()->SetEffectsOn(false);
    engine::EffectPlayer::Instance().Take();
    play.Play(GetParam().keys);
    EXPECT_EQ(engine::EffectPlayer::Instance().Take(), Effects{});
}

// The generator replaces GoogleTest's running numbers with the moment's name, so a failure names
// the event.
INSTANTIATE_TEST_SUITE_P(Moments, SoundEffectsTest, ::testing::ValuesIn(MOMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundEffectsHeld, ADirectionHeldAgainstAWallBumpsOnceUntilLetGo)
{
    TimedPlay play(Board("#;P; ;L;l;#"));
    ASSERT_TRUE(play.Built());
    Player& player = *engine::Runtime::Current().World().FindComponent<Player>();
    engine::EffectPlayer::Instance().Take();
    player.MoveUp();
    // The press is held for a whole second, longer than the 0.5 of the table's wall case, and must
    // still give a single bump.
    play.Runner().StepSeconds(1);
    EXPECT_EQ(engine::EffectPlayer::Instance().Take(), Effects{"blocked"});
    // The release needs some frames of its own before the next MoveUp, so that this counts as a
    // new press and not as the old one going on.
    player.Stop();
    play.Runner().StepSeconds(0.1);
    player.MoveUp();
    play.Runner().StepSeconds(0.5);
    EXPECT_EQ(engine::EffectPlayer::Instance().Take(), Effects{"blocked"}) << "a new press is a new bump";
}

TEST(SoundEffectsComposed, EverySoundIsShortStartsAtOnceAndEndsInSilence)
{
    const Art::EffectComposer composer(44100);
    for (const char* name : Art::Effects::ALL)
    {
        const std::vector<float> samples = composer.Compose(name);
        ASSERT_FALSE(samples.empty()) << name;
        // Multiplied before dividing: 44100 * 12 / 10 is 52920 samples, while 12 / 10 alone would
        // round down to 1 in whole numbers.
        EXPECT_LE(samples.size(), 44100u * 12 / 10) << name << " lasts longer than 1.2 s";
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        EXPECT_GT(peak, 0.05f) << name << " is too quiet to hear";
        EXPECT_LE(peak, 1.0f) << name;
        // Heard within 2 ms of being asked for: no silence ahead of the sound.
        float early = 0;
        // At 44100 samples a second, 88 samples last just under 2 ms.
        for (std::size_t i = 0; i < 88; ++i)
            early = std::max(early, std::fabs(samples[i]));
        EXPECT_GT(early, 0.001f) << name << " starts late";
        EXPECT_LT(std::fabs(samples.back()), 0.01f) << name << " ends with a click";
    }
    EXPECT_TRUE(composer.Compose("no such sound").empty());
}

TEST(SoundEffectsMixed, AnEffectIsInTheNextBufferOverTheMusicAndStaysWithinRange)
{
    engine::EffectPlayer& player = engine::EffectPlayer::Instance();
    player.Register("test_tone", std::vector<float>(1000, 0.9f));
    // Effects still sounding from earlier tests would be mixed in as well and blur the comparison.
    player.StopAll();
    std::vector<float> buffer(512, 0.7f); // 256 stereo frames of loud music
    // The tone is 1000 samples long, more than the 256 frames mixed, so it does not run out within
    // the buffer. Simply added, 0.7 and 0.9 would make 1.6, so the upper bound below holds only if
    // the mix is limited.
    player.Play("test_tone");
    player.MixInto(buffer.data(), 256);
    EXPECT_GT(buffer[0], 0.7f) << "the first frame of the next buffer carries the effect";
    for (float sample : buffer)
        EXPECT_LE(sample, 1.0f);
    // Leaves the shared player silent and its list empty for the tests that follow.
    player.StopAll();
    player.Take();
}

} // namespace
