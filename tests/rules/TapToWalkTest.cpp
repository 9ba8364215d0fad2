// A walk to a tapped cell planned while a crate still slides goes through the normal move at
// every step: it never steps into a cell a moving crate holds or has claimed, and it never pushes
// that crate.
#include "screens/controls/Clickable.h"
#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>

namespace
{

void TapCell(TimedPlay& play, engine::Cell cell)
{
    auto point =
        Clickable::CanvasPointOf({static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f});
    ASSERT_TRUE(point.has_value());
    play.Runner().FingerDown(*point);
    play.Runner().Step();
    play.Runner().FingerUp(*point);
    play.Runner().Step();
}

TEST(TapToWalk, AWalkPlannedWhileACrateSlidesNeverMeetsIt)
{
    // The crate is pushed along the ice of the top row; the player is sent below its end, after it
    // along that row (the short way) or round below, whichever the board allows when it sets off.
    TimedPlay play(ReplayFixture::Level(
        {"#;#;#;#;#;#;#;#", "#;;P;L;I;I;;#", "#;;#;;#;;;#", "#;;;;;;;#", "#;#;#;#;#;#;#;#"}));
    ASSERT_TRUE(play.Built());
    play.Settle();
    for (double delay : {0.0, 0.1, 0.2, 0.3, 0.45, 0.6, 0.9})
    {
        play.Press('r');
        play.Runner().StepSeconds(delay);
        TapCell(play, {5, 2});
        for (int frame = 0; frame < 300; ++frame)
        {
            play.Runner().Step();
            ASSERT_EQ(play.SharedCells(), "") << "delay " << delay << ", frame " << frame;
        }
        play.Settle();
        EXPECT_EQ(GameManager::Instance()->PushCount(), 1) << "delay " << delay;
        EXPECT_GT(play.Records(), 2u) << "delay " << delay << ": the walk never set off";
        EXPECT_EQ(TimedPlay::CellOf(play.ThePlayer().Object().Position().XY()), (engine::Cell{5, 2}))
            << "delay " << delay;
        play.UndoAll();
    }
}

} // namespace
