// Sound effects and reduced motion as a player meets them: the two switches of the options, kept
// across runs; a tap and a page turn heard once each; the success panel's stars one after another.
#include "engine/audio/EffectPlayer.h"
#include "game/GameManager.h"
#include "tests/support/FlowFixture.h"

namespace
{

using Effects = std::vector<std::string>;

// Checks the effects and reduced motion switches through the stored settings, the game manager and
// the names of the effects played. The effect player is one instance shared by the whole process,
// so its state outlives a launch and even a test. Tests therefore empty its list just before the
// action they listen to, and the fixture switches it on again at the end.
class EffectsFlow : public FlowFixture
{
protected:
    // A test that stops with the effects off would otherwise leave the tests after it silent.
    ~EffectsFlow() override { engine::EffectPlayer::Instance().SetEnabled(true); }
    // Taking the effects also empties the list, so a second call returns only what was played
    // since the first.
    Effects Heard() { return engine::EffectPlayer::Instance().Take(); }
};

TEST_F(EffectsFlow, BothSwitchesStartAsDefaultsAndSurviveARestart)
{
    Launch();
    ASSERT_TRUE(GameManager::Instance()->EffectsOn());
    ASSERT_FALSE(GameManager::Instance()->ReducedMotion());
    Run("tap OptionsButton\ntap EffectsOptionButton\ntap ReducedMotionOptionButton");
    EXPECT_EQ(Store().GetString("Effects"), "False");
    EXPECT_EQ(Store().GetString("ReducedMotion"), "True");
    EXPECT_FALSE(engine::EffectPlayer::Instance().Enabled());

    Launch();
    EXPECT_FALSE(GameManager::Instance()->EffectsOn());
    EXPECT_TRUE(GameManager::Instance()->ReducedMotion());
    EXPECT_FALSE(engine::EffectPlayer::Instance().Enabled());
    Run("tap OptionsButton\ntap EffectsOptionButton");
    EXPECT_TRUE(engine::EffectPlayer::Instance().Enabled());
    EXPECT_EQ(Store().GetString("Effects"), "True");
}

TEST_F(EffectsFlow, TheMusicButtonLeavesTheEffectsOn)
{
    Launch();
    Heard();
    Run("tap MusicButton");
    EXPECT_TRUE(engine::EffectPlayer::Instance().Enabled());
    EXPECT_EQ(Heard(), Effects{"tap"});
}

TEST_F(EffectsFlow, APageTurnIsOneTapAndOnePage)
{
    // Full stars on every level keep the page's star gate from stopping the turn. The total is a
    // setting of its own and is seeded to agree with the single levels.
    Seed(
        [](engine::SettingsStore& store)
        {
            for (int level = 1; level <= LEVEL_COUNT; ++level)
                store.SetInt("Level_" + std::to_string(level) + "_StarCount", 3);
            store.SetInt("StarCollected", 3 * LEVEL_COUNT);
        });
    Launch();
    ToLevelSelection();
    Heard();
    Run("tap NextButton");
    EXPECT_EQ(Text("PageText"), OutOf(2, PAGE_COUNT));
    // The order counts: the tap is heard before the page. The extra parentheses keep the macro
    // from splitting the list at its comma.
    EXPECT_EQ(Heard(), (Effects{"tap", "page"}));
}

TEST_F(EffectsFlow, TheStarsOfTheSuccessPanelArriveOneByOneEachWithItsSound)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\npress PadRightButton\nwait 0.1\nrelease PadRightButton");
    // Drops the sounds of getting here, so that the counts below start with the success panel.
    Heard();
    std::vector<int> shown;
    int stars = 0;
    // At most 150 steps of 0.0166 seconds, about 2.5 seconds, so a star that never comes fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 150 && stars < 3; ++frame)
    {
        Run("wait 0.0166");
        // Each shown star adds one, and only changes are recorded: counts of 0, 0, 1, 1, 2, 3
        // leave {1, 2, 3}, while two stars in one frame would leave a gap.
        const int now = Shown("SucceedStar1") + Shown("SucceedStar2") + Shown("SucceedStar3");
        if (now != stars)
            shown.push_back(now);
        stars = now;
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3})) << "one star at a time, never two at once";
    const Effects heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "star"), 3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "won"), 1);
}

TEST_F(EffectsFlow, WithReducedMotionTheStarsAreThereAtOnce)
{
    Seed([](engine::SettingsStore& store) { store.SetString("ReducedMotion", "True"); });
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\npress PadRightButton\nwait 0.1\nrelease PadRightButton");
    Heard();
    // Stops at the first frame that shows the panel, so the stars are checked before any more time
    // passes.
    for (int frame = 0; frame < 150 && !Shown("SucceedPanel"); ++frame)
        Run("wait 0.0166");
    ASSERT_TRUE(Shown("SucceedPanel"));
    EXPECT_TRUE(Shown("SucceedStar1") && Shown("SucceedStar2") && Shown("SucceedStar3"));
    const Effects heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "star"), 3) << "the sounds still count the stars";
}

} // namespace
