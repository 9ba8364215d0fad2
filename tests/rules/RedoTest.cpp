// Redo makes an undone move again through the player's own step, so the floors act on it as they
// did the first time: after undoing every move and redoing them all, each board in between and the
// last one are exactly those the moves made.
#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>

namespace
{

struct RedoCase
{
    std::string name;
    std::vector<std::string> rows;
    std::string moves; // one key per move, each played on a settled board
};

void PrintTo(const RedoCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::vector<RedoCase> CASES = {
    // The crate slides over the ice to the far wall.
    {"IceToTheWall", {"#;#;#;#;#;#;#;#", "#;;;;;;;#", "#;P;L;I;I;I;I;#", "#;#;#;#;#;#;#;#"}, "r r u"},
    // Off the end of the ice onto plain floor, then walked round and pushed back.
    {"IceOffTheIce", {"#;#;#;#;#;#;#;#", "#;;;;;;;#", "#;P;L;I;I;;;#", "#;#;#;#;#;#;#;#"}, "r u r r r r d l"},
    // Onto an arrow that carries it up into another that carries it right.
    {"ArrowChain",
     {"#;#;#;#;#;#;#;#;#", "#;;;;>;;;#", "#;;;;^;;;#", "#;P;L;;^;;;#", "#;#;#;#;#;#;#;#;#"},
     "r r u"},
    // Into a hole, then the player walks over the filled hole.
    {"IntoAHole", {"#;#;#;#;#;#;#", "#;P;L;;H;;#", "#;;;;;;#", "#;#;#;#;#;#;#"}, "r r r r"},
    // A switch of its colour on the ice locks the sliding crate.
    {"SwitchAfterTheIce",
     {"#;#;#;#;#;#;#;#", "#;P;L;I;I;l;;#", "#;;;;;;;#", "#;;;L;;;l;#", "#;#;#;#;#;#;#;#"},
     "r d"},
};

class RedoAfterUndo : public ::testing::TestWithParam<RedoCase>
{
};

TEST_P(RedoAfterUndo, RestoresEveryBoardExactly)
{
    const RedoCase& c = GetParam();
    TimedPlay play(ReplayFixture::Level(c.rows));
    ASSERT_TRUE(play.Built());
    play.Settle();
    std::vector<std::string> boards = {play.Snapshot()};
    std::istringstream keys(c.moves);
    for (std::string key; keys >> key;)
    {
        play.Play(key);
        play.Settle();
        ASSERT_EQ(play.Records(), boards.size()) << "move " << key << " made no record";
        boards.push_back(play.Snapshot());
    }
    ASSERT_NE(boards.front(), boards.back());
    const std::size_t moves = play.Records();

    ASSERT_EQ(play.UndoAll(), 0u);
    EXPECT_EQ(play.Snapshot(), boards.front());
    EXPECT_EQ(GameManager::Instance()->RedoCount(), moves);

    for (std::size_t i = 1; i <= moves; ++i)
    {
        play.Play("y");
        play.Settle();
        EXPECT_EQ(play.Snapshot(), boards[i]) << "after redo " << i;
    }
    EXPECT_FALSE(GameManager::Instance()->CanRedo());
    EXPECT_EQ(play.Records(), moves);
}

INSTANTIATE_TEST_SUITE_P(Floors, RedoAfterUndo, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

const std::vector<std::string> SLIDE = {"#;#;#;#;#;#;#;#;#", "#;;;;;;;;#", "#;P;L;I;I;I;I;I;#",
                                        "#;#;#;#;#;#;#;#;#"};

TEST(Redo, ANewMoveForgetsWhatWasUndone)
{
    TimedPlay play(ReplayFixture::Level(SLIDE));
    ASSERT_TRUE(play.Built());
    play.Play("u");
    play.Settle();
    play.Play("d");
    play.Settle();
    play.UndoAll();
    ASSERT_EQ(GameManager::Instance()->RedoCount(), 2u);
    play.Play("r");
    play.Settle();
    EXPECT_FALSE(GameManager::Instance()->CanRedo());
    const std::string board = play.Snapshot();
    play.Play("y");
    play.Settle();
    EXPECT_EQ(play.Snapshot(), board);
}

TEST(Redo, WaitsWhileACrateSlides)
{
    TimedPlay play(ReplayFixture::Level(SLIDE));
    ASSERT_TRUE(play.Built());
    play.Play("r");
    play.Settle();
    play.Play("u");
    play.Settle();
    const std::string end = play.Snapshot();
    play.UndoAll();
    play.Play("y");
    // The crate is still on its way over the ice: the step after it waits.
    play.Runner().StepSeconds(0.35);
    ASSERT_TRUE(play.AnythingMoves());
    play.Play("y");
    EXPECT_EQ(play.Records(), 1u);
    EXPECT_EQ(GameManager::Instance()->RedoCount(), 1u);
    play.Settle();
    play.Play("y");
    play.Settle();
    EXPECT_EQ(play.Snapshot(), end);
}

TEST(Redo, CtrlShiftZIsRedoAndPlainZUndo)
{
    TimedPlay play(ReplayFixture::Level(SLIDE));
    ASSERT_TRUE(play.Built());
    play.Play("u");
    play.Settle();
    const std::string stepped = play.Snapshot();
    play.Play("z");
    play.Settle();
    ASSERT_EQ(play.Records(), 0u);
    engine::Input& input = engine::Runtime::Current().GetInput();
    input.KeyDown(engine::Key::Ctrl);
    input.KeyDown(engine::Key::Shift);
    play.Runner().PressAndReleaseKey(engine::Key::Z);
    input.KeyUp(engine::Key::Shift);
    input.KeyUp(engine::Key::Ctrl);
    play.Settle();
    EXPECT_EQ(play.Records(), 1u);
    EXPECT_EQ(play.Snapshot(), stepped);
}

} // namespace
