// The board's animations: each starts on its own moment of play, none ever moves a piece, changes a
// count or shifts when a move ends, and reduced motion keeps none of them.
#include "screens/feedback/PlayMotion.h"

#include "engine/app/Runtime.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/ui/WidgetGroup.h"
#include "screens/feedback/CounterTick.h"
#include "screens/feedback/PieceMotion.h"
#include "screens/panels/PanelReveal.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

using Seen = std::set<std::string>;

// Plays short scripts on boards of a single row and checks which animations appear and what the
// board holds after each frame. Board walls the row in, PlayFrames runs the script and gathers a
// snapshot and the Playing set at each note, and MOMENTS supplies the cases for the three
// parameterised tests. The PlayMotionLooks tests follow single animations more closely, mostly by
// comparing where Drawn says a piece appears with where it stands. Tests of reduced motion switch
// it on after the level is built and before the first key.
std::string Board(const std::string& row)
{
    // There is one cell more than there are separators: "#;P;R;#;r;#" has five, so six cells, and
    // the loop adds five to the "#" the wall starts with.
    const auto cells = std::count(row.begin(), row.end(), ';') + 1;
    std::string wall = "#";
    for (long i = 1; i < cells; ++i)
        wall += ";#";
    return ReplayFixture::Level({wall, row, wall});
}

// What plays on the screen at this moment, by name.
Seen Playing(TimedPlay& play)
{
    Seen seen;
    engine::Scene& world = play.Runtime().World();
    for (PieceMotion* motion : world.FindComponents<PieceMotion>())
    {
        // A moving piece without the player's tag is counted as a crate.
        const bool player = motion->Object().CompareTag("Player");
        if (motion->IsBumping())
            seen.insert(player ? "bump" : "crate bump");
        if (motion->IsGliding())
            seen.insert(player ? "player glide" : "crate glide");
        if (motion->IsSettling())
            seen.insert(player ? "player settle" : "settle");
    }
    // The sinking crate and the flash are objects of their own, so being found in the scene is
    // what counts as playing.
    if (world.Find(PlayMotion::SINKING_CRATE))
        seen.insert("sink");
    if (world.Find(PlayMotion::LOCK_FLASH))
        seen.insert("flash");
    if (auto* tick = world.FindComponent<CounterTick>(); tick && tick->IsTicking())
        seen.insert("tick");
    if (auto* reveal = world.FindComponent<PanelReveal>(); reveal && reveal->IsRevealing())
        seen.insert("pause");
    return seen;
}

// Plays `script` (keys and waits, as TimedPlay reads them) one frame at a time; after every
// frame notes the board (Snapshot) and what plays.
struct Run
{
    // One snapshot for each note, in order, so two runs of the same script can be compared entry
    // by entry.
    std::vector<std::string> boards;
    // The union over the whole run: it tells that something played, not when or how often.
    Seen seen;
};

// Notes once after each key and once after each waited frame, at 60 frames a second: "r 0.5" gives
// 1 + 30 = 31 snapshots.
Run PlayFrames(TimedPlay& play, const std::string& script)
{
    Run run;
    auto note = [&]
    {
        run.boards.push_back(play.Snapshot());
        const Seen now = Playing(play);
        run.seen.insert(now.begin(), now.end());
    };
    std::istringstream words(script);
    for (std::string word; words >> word;)
    {
        // A lone digit such as "1" is no letter and falls through to the waits. The cast is needed
        // because isalpha is undefined for negative char values.
        if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])))
        {
            play.Press(word[0]);
            note();
            continue;
        }
        // Rounded, so that a product falling just short of a whole number, as decimal fractions
        // can, does not lose a frame.
        const int frames = static_cast<int>(std::lround(std::stod(word) * 60));
        for (int i = 0; i < frames; ++i)
        {
            play.Runner().Step();
            note();
        }
    }
    return run;
}

struct Moment
{
    // Becomes part of the test's name, so it must be unique and hold only characters gtest accepts
    // there.
    const char* name;
    std::string row; // the board's one row between two rows of wall
    const char* keys;
    // Compared for equality, so an animation not listed fails the test just as a missing one does.
    Seen plays;
};

// Where L and l stand beside R and r, locking R leaves a switch open, so no "pause" is expected;
// the row with R and r alone is won by its one push. Rows that undo also list what the move before
// played, because the set covers the whole script.
const std::vector<Moment> MOMENTS = {
    {"AStepToAFreeCell", "#;P; ; ;L;l;#", "r 0.5", {}},
    {"AStepIntoAWall", "#;P; ;L;l;#", "u 0.5", {"bump"}},
    {"APushAgainstAWall", "#;P;R;#;r;#", "r 0.5", {"bump"}},
    {"AStepOntoAnArrow", "#;P;>; ;L;l;#", "r 0.5", {"bump"}},
    {"APushOfACrate", "#;P;R; ; ;r;#", "r 0.5", {"tick"}},
    {"ACrateIntoAHole", "#;P;R;H; ;L;l;#", "r 1", {"tick", "sink"}},
    {"ACrateOverIce", "#;P;R;I; ; ;L;l;#", "r 1", {"tick"}},
    {"ALockOnASwitchThatIsNotTheLast", "#;P;R;r; ;L;l;#", "r 1", {"tick", "settle", "flash"}},
    {"ALockOnTheLastSwitch", "#;P;R;r; ;#", "r 2", {"tick", "settle", "flash", "pause"}},
    {"AStepUndone", "#;P; ; ;L;l;#", "r 0.5 z 0.3", {"player glide"}},
    {"APushUndone", "#;P;R; ; ;r;#", "r 0.5 z 0.3", {"tick", "player glide", "crate glide"}},
    {"AFallUndone", "#;P;R;H; ;L;l;#", "r 1 z 0.3", {"tick", "sink", "player glide", "crate glide"}},
    {"ALockUndone",
     "#;P;R;r; ;L;l;#",
     "r 1 z 0.3",
     {"tick", "settle", "flash", "player glide", "crate glide"}},
    {"AnUndoWithNothingToTakeBack", "#;P; ;L;l;#", "z 0.3", {}},
};

class PlayMotionTest : public ::testing::TestWithParam<Moment>
{
};

TEST_P(PlayMotionTest, EachMomentStartsItsAnimationsAndNoOther)
{
    TimedPlay play(Board(GetParam().row));
    ASSERT_TRUE(play.Built());
    EXPECT_EQ(PlayFrames(play, GetParam().keys).seen, GetParam().plays);
}

TEST_P(PlayMotionTest, WithReducedMotionNothingPlays)
{
    TimedPlay play(Board(GetParam().row));
    ASSERT_TRUE(play.Built());
    GameManager::Instance()->SetReducedMotion(true);
    EXPECT_EQ(PlayFrames(play, GetParam().keys).seen, Seen{});
}

// Frame by frame, the board with every animation is the board without any: the same positions,
// states and counts at the same moments.
TEST_P(PlayMotionTest, TheBoardIsTheSameFrameByFrameWithOrWithoutAnimation)
{
    // Only the snapshots outlive the block: the first play is destroyed before the second is
    // built.
    std::vector<std::string> still;
    {
        TimedPlay play(Board(GetParam().row));
        ASSERT_TRUE(play.Built());
        GameManager::Instance()->SetReducedMotion(true);
        // The extra second adds 60 frames, so animations started near the end of the script are
        // compared to their finish as well.
        still = PlayFrames(play, std::string(GetParam().keys) + " 1").boards;
    }
    TimedPlay play(Board(GetParam().row));
    ASSERT_TRUE(play.Built());
    const std::vector<std::string> moving = PlayFrames(play, std::string(GetParam().keys) + " 1").boards;
    EXPECT_EQ(moving, still);
    // Every look is over and every sprite drawn where its piece stands.
    EXPECT_EQ(Playing(play), Seen{});
    for (auto* sprite : play.Runtime().World().FindComponents<engine::SpriteDisplay>(true))
    {
        EXPECT_TRUE(sprite->DrawOffset().IsZero()) << sprite->Object().Name();
        EXPECT_EQ(sprite->DrawScale(), 1.0f) << sprite->Object().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, PlayMotionTest, ::testing::ValuesIn(MOMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece's own position is where the rules have it; the offset is what animation adds to the
// picture. The piece must carry a SpriteDisplay.
engine::Vec2 Drawn(const engine::GameObject& piece)
{
    return piece.Position().XY() + piece.Get<engine::SpriteDisplay>()->DrawOffset();
}

// With reduced motion nothing glides: a piece that steps is drawn on the cell it goes to at once,
// while the step itself takes its time as ever.
TEST(PlayMotionLooks, WithReducedMotionAStepIsDrawnWhereItGoesAtOnce)
{
    TimedPlay play(Board("#;P;R; ; ;r;#"));
    ASSERT_TRUE(play.Built());
    GameManager::Instance()->SetReducedMotion(true);
    engine::GameObject& player = play.ThePlayer().Object();
    const engine::Vec2 start = player.Position().XY();
    play.Press('r');
    // Four frames end inside the step. With the player 0.3 of a cell along, for instance, the
    // offset has to supply the other 0.7.
    play.Runner().Step(4);
    ASSERT_LT(player.Position().x, start.x + 0.9f) << "the step is under way";
    ASSERT_GT(player.Position().x, start.x + 0.05f);
    EXPECT_EQ(Drawn(player), start + engine::Vec2(1, 0));
    // The crate starts one cell to the right of the player and is pushed one further, hence two
    // cells from start.
    for (Crate* crate : play.Crates())
        EXPECT_EQ(Drawn(crate->Object()), start + engine::Vec2(2, 0)) << "the crate on its cell to be";
    play.Play("1");
    EXPECT_EQ(Drawn(player), start + engine::Vec2(1, 0));
    // The player has now arrived by itself, so an offset left over would draw it past its cell.
    EXPECT_TRUE(player.Get<engine::SpriteDisplay>()->DrawOffset().IsZero());
}

TEST(PlayMotionLooks, TheBumpLeansTowardsTheObstacleAndComesBack)
{
    TimedPlay play(Board("#;P; ;L;l;#"));
    ASSERT_TRUE(play.Built());
    engine::GameObject& player = play.ThePlayer().Object();
    const engine::Vec2 rest = player.Position().XY();
    play.Press('u');
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        // Keeps the largest lean of all 30 frames, so the test need not know in which one the peak
        // falls.
        furthest = std::max(furthest, Drawn(player).y - rest.y);
        EXPECT_EQ(player.Position().XY(), rest) << "the player itself never moves";
        play.Runner().Step();
    }
    // Frames only sample the movement and may miss its exact peak, so 80 percent of the distance
    // is enough; the upper bound leaves room for float rounding.
    EXPECT_GT(furthest, PieceMotion::BUMP_DISTANCE * 0.8f) << "leans up, towards the wall";
    EXPECT_LE(furthest, PieceMotion::BUMP_DISTANCE + 1e-4f);
    EXPECT_EQ(Drawn(player), rest);
}

TEST(PlayMotionLooks, AnUndoGlidesThePlayerBackFromWhereItStood)
{
    TimedPlay play(Board("#;P; ; ;L;l;#"));
    ASSERT_TRUE(play.Built());
    engine::GameObject& player = play.ThePlayer().Object();
    const engine::Vec2 start = player.Position().XY();
    play.Play("r 0.5");
    const engine::Vec2 stepped = player.Position().XY();
    play.Press('z');
    EXPECT_EQ(player.Position().XY(), start) << "undo puts the player back at once";
    // Drawn between the two cells, coming steadily closer, for a short time.
    float last = Drawn(player).x;
    // Straight after the undo the picture must still be nearer to the cell the player left than to
    // the one it returns to.
    EXPECT_GT(last, start.x + 0.5f);
    EXPECT_LE(last, stepped.x);
    int frames = 0;
    // The cap of 60 frames keeps a glide that never ends from hanging the test; the position check
    // after the loop then fails.
    while (Drawn(player).x > start.x && frames < 60)
    {
        play.Runner().Step();
        EXPECT_LE(Drawn(player).x, last);
        last = Drawn(player).x;
        ++frames;
    }
    EXPECT_EQ(Drawn(player), start);
    // The cast drops a part of a frame, and the added one gives it back.
    EXPECT_LE(frames, static_cast<int>(PieceMotion::GLIDE_SECONDS * 60) + 1);
}

TEST(PlayMotionLooks, AnUndoWhileTheCrateSinksLeavesOneCrateOnTheBoard)
{
    TimedPlay play(Board("#;P;R;H; ;L;l;#"));
    ASSERT_TRUE(play.Built());
    play.Press('r');
    Crate& crate = *play.Crates().front();
    // Stops at the first frame in which the crate itself is inactive; from then on only the
    // separate sinking picture shows it.
    for (int frame = 0; frame < 60 && crate.Object().ActiveSelf(); ++frame)
        play.Runner().Step();
    ASSERT_FALSE(crate.Object().ActiveSelf());
    play.Runner().Step(3);
    ASSERT_TRUE(play.Runtime().World().Find(PlayMotion::SINKING_CRATE));
    play.Press('z');
    EXPECT_TRUE(crate.Object().ActiveSelf());
    EXPECT_FALSE(play.Runtime().World().Find(PlayMotion::SINKING_CRATE)) << "the sinking picture goes";
    EXPECT_TRUE(crate.Object().Get<PieceMotion>()->IsGliding()) << "the crate glides out of the hole";
}

TEST(PlayMotionLooks, TheSuccessPanelCoversTheBoardAtOnceAndShowsAfterThePause)
{
    TimedPlay play(Board("#;P;R;r; ;#"));
    ASSERT_TRUE(play.Built());
    engine::GameObject* panel = play.Runtime().World().Find("SucceedPanel");
    ASSERT_TRUE(panel);
    auto* handler = panel->Get<WindowHandler>();
    auto* group = panel->Get<engine::WidgetGroup>();
    play.Press('r');
    int frames = 0;
    // Stepping one frame at a time stops at the very frame the panel becomes active, which the
    // pause below is measured from.
    while (!handler->IsActive() && frames++ < 120)
        play.Runner().Step();
    ASSERT_TRUE(handler->IsActive()) << "won, stored and covering the board at the lock";
    EXPECT_TRUE(GameUI::Instance()->StarsWon().has_value());
    EXPECT_TRUE(group->BlocksPointer());
    EXPECT_EQ(group->Alpha(), 0.0f) << "not drawn yet";
    // Stops 0.05 seconds short of the pause's end, where the panel must still be invisible
    // although it already blocks the pointer.
    play.Runner().StepSeconds(GameUI::SUCCEED_PANEL_PAUSE_SECONDS - 0.05);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // Covers the 0.05 seconds left of the pause, the whole fade and a small margin.
    play.Runner().StepSeconds(0.05 + PanelReveal::FADE_SECONDS + 0.05);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
}

TEST(PlayMotionLooks, WithReducedMotionTheSuccessPanelIsThereAtTheLock)
{
    TimedPlay play(Board("#;P;R;r; ;#"));
    ASSERT_TRUE(play.Built());
    GameManager::Instance()->SetReducedMotion(true);
    engine::GameObject* panel = play.Runtime().World().Find("SucceedPanel");
    play.Press('r');
    int frames = 0;
    while (!panel->Get<WindowHandler>()->IsActive() && frames++ < 120)
        play.Runner().Step();
    // Read without another step after the panel became active, so even a short fade would be
    // caught below full alpha.
    EXPECT_EQ(panel->Get<engine::WidgetGroup>()->Alpha(), 1.0f);
}

} // namespace
