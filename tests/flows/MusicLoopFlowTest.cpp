// The music's loop point is a due time like any routine's: a desktop loop that rests between
// frames wakes for it, so the music restarts on time however long nothing on screen moves.
#include "engine/audio/MusicSource.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "screens/kept/AudioManager.h"
#include "tests/support/FlowFixture.h"

namespace
{

class MusicLoopFlow : public FlowFixture
{
protected:
    const engine::MusicSource& Music()
    {
        return *AudioManager::Instance()->Object().Get<engine::MusicSource>();
    }
    // Game time at which the loop point falls, from the play position now.
    double LoopPointTime()
    {
        return driver->Runtime().GetTime().Now() + AudioManager::LOOP_POINT_SECONDS - Music().Time();
    }
};

TEST_F(MusicLoopFlow, TheLoopPointIsDueAndTheMusicRestartsThere)
{
    Launch();
    ToLevelSelection();
    ASSERT_TRUE(AudioManager::Instance());
    const auto due = driver->Runtime().Loop().NextDueTime();
    ASSERT_TRUE(due) << "a resting loop must know when the music loops";
    EXPECT_LE(*due, LoopPointTime() + 1e-6);
    Run("wait " + std::to_string(AudioManager::LOOP_POINT_SECONDS - Music().Time() + 0.1));
    EXPECT_LT(Music().Time(), 0.2) << "the music starts again at its loop point";
    EXPECT_TRUE(Music().IsPlaying());
    ASSERT_TRUE(driver->Runtime().Loop().NextDueTime());
    EXPECT_LE(*driver->Runtime().Loop().NextDueTime(), LoopPointTime() + 1e-6) << "and the next loop is due";
}

} // namespace
