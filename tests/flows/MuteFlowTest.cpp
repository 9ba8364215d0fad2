// Muting the music on one screen holds on every other, and coming back to the main menu leaves
// one music manager with the music still going.
#include "engine/audio/MusicChannel.h"
#include "screens/kept/AudioManager.h"
#include "tests/support/FlowFixture.h"

namespace
{

// Toggles the music button on different screens and checks that the icon and the AudioManager
// agree. One test walks from the menu into a level and back, one unmutes inside a level, and one
// launches repeatedly over the same store to stand for separate runs.
class MuteFlow : public FlowFixture
{
protected:
    // Works on every screen visited here, as each has its icon under this same widget name.
    std::string Icon() const { return Widget("MusicButtonIcon")["picture"].get<std::string>(); }
};

TEST_F(MuteFlow, MutingHoldsAcrossScreensAndTheMenuKeepsOneMusicManager)
{
    Launch();
    EXPECT_EQ(Icon(), "icon_music_on");
    Run("tap MusicButton");
    ASSERT_TRUE(AudioManager::Instance());
    EXPECT_TRUE(AudioManager::Instance()->IsMuted());
    EXPECT_EQ(Icon(), "icon_music_off");
    ToLevelSelection();
    EXPECT_EQ(Icon(), "icon_music_off");
    Run("tap Level1Button");
    EXPECT_EQ(Icon(), "icon_music_off");
    Run("key escape\nkey escape\nkey escape");
    // Confirms the walk back ended on the main menu before its icon and managers are checked.
    ASSERT_EQ(Screen(), 0);
    EXPECT_EQ(Icon(), "icon_music_off");
    EXPECT_EQ(driver->Runtime().World().FindComponents<AudioManager>().size(), 1u);
    EXPECT_TRUE(AudioManager::Instance()->IsMuted());
    EXPECT_TRUE(engine::MusicChannel::Instance().Playing()) << "the menu's copy must not stop the music";
    Run("tap MusicButton");
    EXPECT_FALSE(AudioManager::Instance()->IsMuted());
    EXPECT_EQ(Icon(), "icon_music_on");
}

TEST_F(MuteFlow, UnmutingInALevelShowsOnTheMenu)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\ntap MusicButton");
    EXPECT_EQ(Icon(), "icon_music_off");
    Run("tap MusicButton\nkey escape");
    EXPECT_EQ(Icon(), "icon_music_on");
}

TEST_F(MuteFlow, TheMuteIsRememberedFromOneRunToTheNext)
{
    Launch();
    EXPECT_FALSE(AudioManager::Instance()->IsMuted()) << "a fresh install plays its music";
    Run("tap MusicButton");
    // Read before the next launch, so the choice must already be stored at the tap.
    EXPECT_EQ(Store().GetString("MusicMuted"), "True");
    Launch();
    EXPECT_TRUE(AudioManager::Instance()->IsMuted());
    EXPECT_EQ(Icon(), "icon_music_off");
    // Unmuting has to be stored as well, or the third launch would start silent.
    Run("tap MusicButton");
    Launch();
    EXPECT_FALSE(AudioManager::Instance()->IsMuted());
    EXPECT_EQ(Icon(), "icon_music_on");
}

} // namespace
