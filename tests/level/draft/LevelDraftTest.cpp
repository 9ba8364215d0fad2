// The editor's draft: what each tool leaves in a cell, fills, resizing by the edges, rules and
// names, and the level text it becomes and is made from again; undo and redo of any run of edits
// give back the exact draft.
#include "level/draft/LevelDraft.h"

#include "level/LevelKey.h"
#include "level/LevelText.h"
#include "level/draft/DraftHistory.h"
#include "tests/support/LevelFile.h"

#include <gtest/gtest.h>
#include <random>

using TileTool::Data::LevelText;
using TileTool::Data::RuleSet;
using TileTool::Draft::DraftHistory;
using TileTool::Draft::DraftTool;
using TileTool::Draft::LevelDraft;
using TileTool::Share::CellPieces;
using Kind = DraftTool::Kind;

namespace
{

// One row of the table below: the cell's codes before, the tool used on it, and the codes expected
// after.
struct ToolCase
{
    const char* name;
    std::string before;
    DraftTool tool;
    std::string after;
};

class DraftTools : public testing::TestWithParam<ToolCase>
{
};

TEST_P(DraftTools, LeaveInTheCellWhatCanLieWithThePiece)
{
    // The codes go through CellPieces both ways, so the expected text must be in the order Codes()
    // lists them: crate L painted on "Il" gives "ILl", not "IlL".
    EXPECT_EQ(GetParam().tool.Apply(CellPieces::Of(GetParam().before)).Codes(), GetParam().after);
}

// The three erase cases follow one another down a cell: "ILl" loses its crate and gives "Il",
// which loses its switch and gives "I". The last argument names each test after its case, so a
// name may hold only letters, digits and underscores, and no two may be the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, DraftTools,
    testing::Values(ToolCase{"WallTakesAll", "PIl", {Kind::Wall}, "#"},
                    ToolCase{"FloorLeavesNothing", "#", {Kind::Floor}, ""},
                    ToolCase{"CrateOnASwitchAndIce", "Il", {Kind::Crate, 'L'}, "ILl"},
                    ToolCase{"CrateReplacesACrateAndThePlayer", "PB", {Kind::Crate, 'R'}, "R"},
                    ToolCase{"CrateNeverInAWall", "#", {Kind::Crate, 'G'}, "G"},
                    ToolCase{"SwitchKeepsItsCrateButNoArrow", "^L", {Kind::Switch, 'l'}, "Ll"},
                    ToolCase{"ArrowTakesThePlayerIceAndSwitch", "PIl", {Kind::Arrow, '>'}, ">"},
                    ToolCase{"ArrowKeepsACrate", "R", {Kind::Arrow, 'V'}, "VR"},
                    ToolCase{"HoleIsAllTheCellHolds", "ILl", {Kind::Hole}, "H"},
                    ToolCase{"IceUnderACrate", "B", {Kind::Ice}, "IB"},
                    ToolCase{"PlayerOnAGoal", "b", {Kind::Player}, "Pb"},
                    ToolCase{"PlayerNeverOnAnArrow", "<", {Kind::Player}, "P"},
                    ToolCase{"CrateOnItsGoal", "P", {Kind::CrateOnSwitch, 'B'}, "Bb"},
                    ToolCase{"EraseTakesTheTopPieceFirst", "ILl", {Kind::Erase}, "Il"},
                    ToolCase{"EraseThenTheMark", "Il", {Kind::Erase}, "I"},
                    ToolCase{"EraseThenTheWall", "#", {Kind::Erase}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DraftTool, EveryToolOfEitherPaletteHasANameThatNamesIt)
{
    // Name() and Named() must be inverses over both palettes; two tools sharing a name would fail
    // here, as Named could give back just one of them.
    for (RuleSet rules : {RuleSet::Own, RuleSet::Classic})
        for (const DraftTool& tool : DraftTool::Palette(rules))
            EXPECT_EQ(DraftTool::Named(tool.Name()), tool) << tool.Name();
    // The sizes are fixed numbers, so adding a tool to a palette or taking one away means changing
    // them here too.
    EXPECT_EQ(DraftTool::Palette(RuleSet::Own).size(), 20u);
    EXPECT_EQ(DraftTool::Palette(RuleSet::Classic).size(), 12u);
    EXPECT_FALSE(DraftTool::Named("crate_Q"));
}

TEST(LevelDraft, ANewDraftIsAWalledRoomWithThePlayer)
{
    const LevelDraft draft;
    EXPECT_EQ(draft.Width(), LevelDraft::NEW_WIDTH);
    EXPECT_EQ(draft.Height(), LevelDraft::NEW_HEIGHT);
    EXPECT_TRUE(draft.At(0, 0).wall);
    EXPECT_TRUE(draft.At(draft.Width() - 1, draft.Height() - 1).wall);
    EXPECT_TRUE(draft.At(2, 2).Empty());
    EXPECT_EQ(draft.PlayerCell(), (std::pair{1, 1}));
}

TEST(LevelDraft, ThePlayerToolMovesThePlayer)
{
    LevelDraft draft;
    // Paint tells whether the board changed. A draft holds one player, so painting it at (3, 4)
    // also has to clear (1, 1), and painting it there again is no change.
    EXPECT_TRUE(draft.Paint(3, 4, {Kind::Player}));
    EXPECT_EQ(draft.PlayerCell(), (std::pair{3, 4}));
    EXPECT_FALSE(draft.At(1, 1).player);
    EXPECT_FALSE(draft.Paint(3, 4, {Kind::Player})) << "already there";
    EXPECT_FALSE(draft.Paint(30, 4, {Kind::Wall})) << "outside the board";
}

TEST(LevelDraft, FillTakesTheJoinedCellsOfOneKind)
{
    LevelDraft draft;
    // A wall down column 3 from row 1 to row 5 cuts the room in two. Leave out one of these cells
    // and the ice would run through the gap to the left side.
    draft.Paint(3, 1, {Kind::Wall});
    draft.Paint(3, 2, {Kind::Wall});
    draft.Paint(3, 3, {Kind::Wall});
    draft.Paint(3, 4, {Kind::Wall});
    draft.Paint(3, 5, {Kind::Wall});
    EXPECT_TRUE(draft.Fill(5, 3, {Kind::Ice}));
    for (int y = 1; y < 6; ++y)
    {
        EXPECT_TRUE(draft.At(4, y).ice && draft.At(6, y).ice) << y;
        EXPECT_FALSE(draft.At(2, y).ice) << "beyond the wall " << y;
    }
    EXPECT_FALSE(draft.Fill(5, 3, {Kind::Ice})) << "nothing left to change";
    // Column 3 meets the top wall at (3, 0), so a fill from the corner reaches it as well as the
    // outer wall: (3, 3) and (7, 6) both turn into holes.
    EXPECT_TRUE(draft.Fill(0, 0, {Kind::Hole})) << "the walls are one region";
    EXPECT_TRUE(draft.At(3, 3).hole && draft.At(7, 6).hole);
}

TEST(LevelDraft, GrowsAndShrinksByItsEdgesWithinItsLimits)
{
    LevelDraft draft;
    // Growing at the left or shrinking at the top shifts the coordinates of what is already there:
    // the player goes from (1, 1) to (2, 1), then to (2, 0).
    ASSERT_TRUE(draft.Resize(LevelDraft::Edge::Left, 1));
    EXPECT_EQ(draft.Width(), LevelDraft::NEW_WIDTH + 1);
    EXPECT_TRUE(draft.At(0, 0).Empty()) << "the new column is bare";
    EXPECT_EQ(draft.PlayerCell(), (std::pair{2, 1})) << "the board moved right with it";
    ASSERT_TRUE(draft.Resize(LevelDraft::Edge::Top, -1));
    EXPECT_EQ(draft.PlayerCell(), (std::pair{2, 0}));
    ASSERT_TRUE(draft.Resize(LevelDraft::Edge::Bottom, 1));
    EXPECT_TRUE(draft.At(1, draft.Height() - 1).Empty());
    // Resize returns false once the limit is reached, which is what ends this loop and the one
    // below.
    while (draft.Resize(LevelDraft::Edge::Right, -1))
    {
    }
    EXPECT_EQ(draft.Width(), LevelDraft::MIN_SIDE);
    while (draft.Resize(LevelDraft::Edge::Bottom, 1))
    {
    }
    EXPECT_EQ(draft.Height(), LevelDraft::MAX_SIDE);
}

TEST(LevelDraft, ClassicRulesTakeOneColour)
{
    LevelDraft draft;
    // A red crate, a green switch and a hole: the change of rules must recolour the first two to B
    // and b and clear the third. Setting the same rules again then reports no change.
    draft.Paint(2, 2, {Kind::Crate, 'R'});
    draft.Paint(4, 4, {Kind::Switch, 'g'});
    draft.Paint(5, 5, {Kind::Hole});
    EXPECT_TRUE(draft.SetRules(RuleSet::Classic));
    EXPECT_EQ(draft.At(2, 2).Codes(), "B");
    EXPECT_EQ(draft.At(4, 4).Codes(), "b");
    EXPECT_TRUE(draft.At(5, 5).Empty());
    EXPECT_FALSE(draft.SetRules(RuleSet::Classic));
}

TEST(LevelDraft, NamesArePlainText)
{
    LevelDraft draft;
    EXPECT_TRUE(draft.SetTitle("Caf\u00e9 corner"));
    // A line break and a name one byte over the limit are both refused, and a refusal leaves the
    // earlier value in place. The limit counts bytes, not letters.
    EXPECT_FALSE(draft.SetTitle("two\nlines"));
    EXPECT_FALSE(draft.SetAuthor(std::string(LevelText::MAX_NAME_BYTES + 1, 'a')));
    EXPECT_EQ(draft.Title(), "Caf\u00e9 corner");
    EXPECT_EQ(draft.Author(), "");
}

TEST(LevelDraft, ItsTextReadsBackAsTheSameDraft)
{
    LevelDraft draft(RuleSet::Classic);
    // CrateOnSwitch puts two pieces in one cell, which has to survive the trip through text along
    // with the quoted title, the author and the rules.
    draft.Paint(3, 3, {Kind::CrateOnSwitch, 'B'});
    draft.Paint(4, 2, {Kind::Crate, 'B'});
    draft.Paint(5, 5, {Kind::Switch, 'b'});
    draft.Paint(6, 6, {Kind::Floor});
    draft.SetTitle("Two \"boxes\"");
    draft.SetAuthor("Someone");
    const std::string text = draft.Text(7);
    EXPECT_EQ(LevelDraft::FromText(text), draft) << text;
    const auto level = LevelText::Parse(text);
    EXPECT_EQ(level.data.star3, 7);
    EXPECT_EQ(level.data.rules, RuleSet::Classic);
    // The test sets no camera on the draft, so Text has to come up with a usable size itself.
    EXPECT_GT(level.data.cameraSize, 0);
    // With no push count given, the star limits are written as 0.
    EXPECT_EQ(LevelText::Parse(draft.Text(std::nullopt)).data.star1, 0);
}

TEST(LevelDraft, ALevelLargerThanTheEditorTakesIsSaidSo)
{
    // One row too many, against exactly 30 rows at the end of the test, which must be taken. The
    // message and that last check spell out 30, so they have to change together with MAX_SIDE.
    std::vector<std::string> rows(LevelDraft::MAX_SIDE + 1, "#;P");
    try
    {
        LevelDraft::FromText(LevelFile::Text({}, rows));
        // Reached only when nothing was thrown; without it the test would pass for a level wrongly
        // accepted.
        ADD_FAILURE() << "taken";
    }
    catch (const LevelDraft::Error& error)
    {
        EXPECT_NE(std::string(error.what()).find("at most 30 x 30"), std::string::npos) << error.what();
    }
    EXPECT_NO_THROW(LevelDraft::FromText(LevelFile::Text({}, std::vector<std::string>(30, "#;P"))));
}

// Random edits of every kind, each recorded; undoing them all gives each draft before it in turn,
// and redoing them all gives each draft after.
TEST(DraftHistory, UndoAndRedoGiveBackTheExactDraftOfEachStep)
{
    // A fixed seed, so a failure comes back on the next run of the same build.
    std::mt19937 random(7);
    LevelDraft draft;
    DraftHistory history;
    // Holds the starting draft and then the draft after each recorded edit, so it is always one
    // longer than the number of steps to undo.
    std::vector<LevelDraft> seen{draft};
    const auto tools = DraftTool::Palette(RuleSet::Own);
    for (int step = 0; step < 300; ++step)
    {
        LevelDraft before = draft;
        // Coordinates up to 11 may fall outside the board, whose size changes as the run goes on;
        // such an edit is expected to report no change.
        const int x = static_cast<int>(random() % 12), y = static_cast<int>(random() % 12);
        const DraftTool& tool = tools[random() % tools.size()];
        bool changed = false;
        // Fill, resize and change of rules come up about once in six steps each; painting takes
        // the remaining half.
        switch (random() % 6)
        {
        case 0:
            changed = draft.Fill(x, y, tool);
            break;
        case 1:
            changed = draft.Resize(static_cast<LevelDraft::Edge>(random() % 4), random() % 2 ? 1 : -1);
            break;
        case 2:
            changed = draft.SetRules(random() % 2 ? RuleSet::Own : RuleSet::Classic);
            break;
        default:
            changed = draft.Paint(x, y, tool);
        }
        // An edit that changed nothing must not be recorded: it would add an undo step with no
        // matching entry in seen, and the walk back would fall out of line.
        if (!changed)
            continue;
        history.Record(before);
        seen.push_back(draft);
    }
    // Guards the test itself: were nearly all edits refused, the loops below would prove little.
    ASSERT_GT(seen.size(), 100u);
    // Starts one before the newest entry, since draft already equals the newest. For n recorded
    // edits this makes n undos and ends on the starting draft, after which one more must give
    // nothing.
    for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it)
    {
        auto previous = history.Undo(draft);
        ASSERT_TRUE(previous);
        draft = *previous;
        EXPECT_EQ(draft, *it);
    }
    EXPECT_FALSE(history.Undo(draft));
    for (auto it = seen.begin() + 1; it != seen.end(); ++it)
    {
        auto next = history.Redo(draft);
        ASSERT_TRUE(next);
        draft = *next;
        EXPECT_EQ(draft, *it);
    }
    EXPECT_FALSE(history.Redo(draft));
}

TEST(DraftHistory, ANewEditForgetsWhatWasTakenBack)
{
    LevelDraft draft;
    DraftHistory history;
    LevelDraft before = draft;
    draft.Paint(2, 2, {Kind::Wall});
    history.Record(before);
    // Takes the wall back, so there is something to redo until the next Record drops it.
    draft = *history.Undo(draft);
    EXPECT_TRUE(history.CanRedo());
    before = draft;
    draft.Paint(3, 3, {Kind::Hole});
    history.Record(before);
    EXPECT_FALSE(history.CanRedo());
}

} // namespace
