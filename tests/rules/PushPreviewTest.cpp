// The push preview foresees a push with the rules of play: for each board the trail is taken
// first, then the crate is really pushed, and the trail's last cell and its kind of end are where
// and how the crate came to rest.
#include "rules/PushPreview.h"

#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>

namespace
{

using End = PushPreview::End;

// One board with one push and its expected trail. The trail leaves out the crate's own cell and
// includes the one it ends in: in IceToTheWall the crate at x 2 slides over 3, 4, 5 and 6, which
// makes 4. A hole it falls into counts as well.
struct PreviewCase
{
    std::string name;
    std::vector<std::string> rows;
    char key;  // the push, a key of TimedPlay
    int cells; // the trail's length; 0: the push cannot start
    // Not looked at when cells is 0, because the test returns before it compares ends.
    End end = End::Rests;
};

void PrintTo(const PreviewCase& c, std::ostream* out)
{
    *out << c.name;
}

// Several cases come in pairs that differ in one detail. A switch on the ice locks the crate when
// the wall stops it there, but not when it slides on to the next cell. In ArrowBackAtThePusher the
// arrow points at the cell the player has just stepped into, so the crate stays after one cell.
const std::vector<PreviewCase> CASES = {
    {"IceToTheWall", {"#;#;#;#;#;#;#;#", "#;P;L;I;I;I;I;#", "#;#;#;#;#;#;#;#"}, 'r', 4},
    {"IceOffTheIce", {"#;#;#;#;#;#;#;#;#", "#;P;L;I;I;;;;#", "#;#;#;#;#;#;#;#;#"}, 'r', 3},
    {"IceIntoACrate", {"#;#;#;#;#;#;#;#", "#;P;L;I;I;I;B;#", "#;#;#;#;#;#;#;#"}, 'r', 3},
    {"ArrowChain",
     {"#;#;#;#;#;#;#;#", "#;;;>;;;;#", "#;;;^;;;;#", "#;P;L;^;;;;#", "#;#;#;#;#;#;#;#"},
     'r',
     4},
    {"ArrowIntoAHole", {"#;#;#;#;#;#;#;#", "#;P;L;>;>;H;;#", "#;#;#;#;#;#;#;#"}, 'r', 3, End::Falls},
    {"IceIntoAHole", {"#;#;#;#;#;#;#;#", "#;P;L;I;I;H;;#", "#;#;#;#;#;#;#;#"}, 'r', 3, End::Falls},
    {"SwitchOnIceAtTheWall", {"#;#;#;#;#;#;#", "#;P;L;I;Il;#", "#;#;#;#;#;#;#"}, 'r', 2, End::Locks},
    {"SwitchOnIceSlidOver", {"#;#;#;#;#;#;#;#", "#;P;L;I;Il;I;#", "#;#;#;#;#;#;#;#"}, 'r', 3},
    {"SwitchAfterTheIce", {"#;#;#;#;#;#;#;#", "#;P;L;I;I;l;;#", "#;#;#;#;#;#;#;#"}, 'r', 3, End::Locks},
    {"ArrowBackAtThePusher", {"#;#;#;#;#;#", "#;P;L;<;;#", "#;#;#;#;#;#"}, 'r', 1},
    {"UpOntoAnArrowThatTurnsIt", {"#;#;#;#;#;#", "#;;>;;;#", "#;;L;;;#", "#;;P;;;#", "#;#;#;#;#;#"}, 'u', 2},
    {"AgainstTheWall", {"#;#;#;#;#", "#;P;L;#", "#;#;#;#;#"}, 'r', 0},
    {"AgainstACrate", {"#;#;#;#;#;#", "#;P;L;B;;#", "#;#;#;#;#;#"}, 'r', 0},
};

class PushPreviewMatchesPlay : public ::testing::TestWithParam<PreviewCase>
{
};

// Inactive crates are passed over, so one that fell into a hole is not found at its last position.
// Returns nullptr when no crate is there; callers assert on that before using the result.
Crate* CrateAt(const TimedPlay& play, engine::Cell cell)
{
    for (Crate* crate : play.Crates())
        if (crate->Object().ActiveSelf() && TimedPlay::CellOf(crate->Object().Position().XY()) == cell)
            return crate;
    return nullptr;
}

// Any key other than u, d or l counts as right.
engine::Direction DirectionOfKey(char key)
{
    return key == 'u'   ? engine::Direction::Up
           : key == 'd' ? engine::Direction::Down
           : key == 'l' ? engine::Direction::Left
                        : engine::Direction::Right;
}

TEST_P(PushPreviewMatchesPlay, TheTrailEndsWhereThePushEnds)
{
    const PreviewCase& c = GetParam();
    TimedPlay play(ReplayFixture::Level(c.rows));
    ASSERT_TRUE(play.Built());
    // Lets movement that begins with the level come to an end, so that the snapshot and the trail
    // start from a board at rest.
    play.Settle();
    const engine::Direction direction = DirectionOfKey(c.key);
    const engine::Cell from =
        engine::Neighbour(TimedPlay::CellOf(play.ThePlayer().Object().Position().XY()), direction);
    // The pointer is kept across the push, so the same crate is examined afterwards wherever it
    // went, even if it is no longer active.
    Crate* crate = CrateAt(play, from);
    ASSERT_NE(crate, nullptr);
    const std::string before = play.Snapshot();

    // Must come before the key press: the trail is a forecast from the board as it stands now.
    const std::optional<PushPreview::Trail> trail = PushPreview::Of(*crate, direction, play.ThePlayer());
    // Foreseeing changes nothing on the board.
    EXPECT_EQ(play.Snapshot(), before);

    play.Press(c.key);
    play.Settle();
    const engine::Cell rest = TimedPlay::CellOf(crate->Object().Position().XY());
    // For a push that cannot start, no trail is expected and the crate must still be in its first
    // cell.
    if (c.cells == 0)
    {
        EXPECT_FALSE(trail.has_value());
        EXPECT_EQ(rest, from);
        return;
    }
    ASSERT_TRUE(trail.has_value());
    EXPECT_EQ(trail->cells.size(), static_cast<std::size_t>(c.cells));
    EXPECT_EQ(trail->cells.back(), rest);
    EXPECT_EQ(trail->end, c.end);
    // Reads the end from the crate itself. Being inactive is tested first, so a fallen crate is
    // reported as Falls whatever IsMoveable says.
    const End played = !crate->Object().ActiveSelf() ? End::Falls
                       : !crate->IsMoveable()        ? End::Locks
                                                     : End::Rests;
    EXPECT_EQ(played, trail->end);
}

INSTANTIATE_TEST_SUITE_P(Boards, PushPreviewMatchesPlay, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

TEST(PushPreview, ArrowsThatCarryACrateRoundForEverAreALoop)
{
    // Onto a ring of four arrows.
    TimedPlay play(
        ReplayFixture::Level({"#;#;#;#;#;#;#", "#;;;;;;#", "#;P;L;>;V;;#", "#;;;^;<;;#", "#;#;#;#;#;#;#"}));
    ASSERT_TRUE(play.Built());
    play.Settle();
    Crate* crate = CrateAt(play, {2, 2});
    ASSERT_NE(crate, nullptr);
    // Only the forecast is tested and no key is pressed, as the arrows would carry the crate on
    // without a resting place to compare with.
    const auto trail = PushPreview::Of(*crate, engine::Direction::Right, play.ThePlayer());
    ASSERT_TRUE(trail.has_value());
    // The way is 3,2; 4,2; 4,1; 3,1; 3,2; 4,2. The cell 3,2 is entered first moving right and then
    // moving up, so 4,2 is the first cell entered twice in the same direction.
    EXPECT_EQ(trail->end, End::Loops);
    // Round the ring and once more into the cell it first met the ring from the other way.
    EXPECT_EQ(trail->cells.size(), 6u);
}

TEST(PushPreview, ALockedCrateHasNoTrail)
{
    TimedPlay play(ReplayFixture::Level({"#;#;#;#;#;#", "#;P;L;l;;#", "#;#;#;#;#;#"}));
    ASSERT_TRUE(play.Built());
    play.Play("r");
    play.Settle();
    // The push has moved the crate from x 2 onto the switch at x 3, so it is looked up there.
    Crate* crate = CrateAt(play, {3, 1});
    ASSERT_NE(crate, nullptr);
    ASSERT_FALSE(crate->IsMoveable());
    // The cell beyond the crate is free floor, so nothing but the lock stands in the way of a
    // push.
    EXPECT_FALSE(PushPreview::Of(*crate, engine::Direction::Right, play.ThePlayer()).has_value());
}

} // namespace
