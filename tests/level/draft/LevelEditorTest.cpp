// An editing session: a stroke is one edit for undo however many cells it paints, the keys' cursor
// paints where it stands, and the level it gives carries the proven star limits only once the
// proof on show is of the board as it stands.
#include "level/draft/LevelEditor.h"

#include "level/LevelText.h"

#include <gtest/gtest.h>

using TileTool::Data::LevelText;
using TileTool::Data::RuleSet;
using TileTool::Draft::DraftTool;
using TileTool::Draft::LevelDraft;
using TileTool::Draft::LevelEditor;
using Kind = DraftTool::Kind;

namespace
{

// Proves every level in 3 pushes.
class ThreePushes : public ProofProvider
{
public:
    // Ignores the text and the stop flag, so any board is proven at once and a star3 of 3 can only
    // come from this answer.
    LevelProof Prove(const std::string&, const std::atomic<bool>&) override
    {
        LevelProof proof;
        proof.solvable = true;
        proof.pushes = 3;
        return proof;
    }
};

TEST(LevelEditor, AStrokeIsOneEditForUndo)
{
    LevelEditor editor(LevelDraft(), nullptr);
    const LevelDraft blank = editor.Draft();
    // No tool is chosen first: the new editor paints walls, as the check of (4, 2) below relies
    // on.
    EXPECT_TRUE(editor.Press(2, 2));
    EXPECT_TRUE(editor.Drag(3, 2));
    EXPECT_FALSE(editor.Drag(3, 2)) << "the same cell again changes nothing";
    EXPECT_TRUE(editor.Drag(4, 2));
    editor.Release();
    EXPECT_FALSE(editor.Drag(5, 2)) << "no stroke after the release";
    const LevelDraft stroked = editor.Draft();
    EXPECT_TRUE(stroked.At(4, 2).wall);
    // A second edit after the stroke, so the first undo must stop at the stroked board and the
    // second must take back all three cells.
    EXPECT_TRUE(editor.Fill(5, 5));
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Draft(), stroked);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Draft(), blank) << "the whole stroke at once";
    EXPECT_FALSE(editor.Undo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(editor.Draft(), stroked);
}

TEST(LevelEditor, TheCursorStaysOnTheBoardAndPaintsWhereItStands)
{
    LevelEditor editor(LevelDraft(), nullptr);
    EXPECT_EQ(editor.CursorX(), 1) << "it starts on the player";
    // Five to the left from column 1 is held at column 0. The next move, by (2, 1) from (0, 1),
    // then lands on (2, 2), where the crate is looked for.
    editor.MoveCursor(-5, 0);
    EXPECT_EQ(editor.CursorX(), 0);
    editor.MoveCursor(2, 1);
    ASSERT_TRUE(editor.SelectTool({Kind::Crate, 'R'}));
    EXPECT_TRUE(editor.PaintAtCursor());
    EXPECT_EQ(editor.Draft().At(2, 2).crate, 'R');
    // Narrows the board until Resize refuses.
    while (editor.Resize(LevelDraft::Edge::Right, -1))
    {
    }
    EXPECT_LT(editor.CursorX(), editor.Draft().Width()) << "the board shrank under it";
}

TEST(LevelEditor, ClassicRulesTakeOnlyTheirPalette)
{
    LevelEditor editor(LevelDraft(), nullptr);
    ASSERT_TRUE(editor.SelectTool({Kind::Hole}));
    EXPECT_TRUE(editor.SetRules(RuleSet::Classic));
    // The chosen tool is outside the new palette, so the editor falls back to the wall instead of
    // keeping a tool it would refuse to select.
    EXPECT_EQ(editor.Tool(), DraftTool(Kind::Wall)) << "holes have no meaning there";
    EXPECT_FALSE(editor.SelectTool({Kind::Crate, 'R'}));
    EXPECT_TRUE(editor.SelectTool({Kind::Crate, DraftTool::CLASSIC_CRATE}));
}

TEST(LevelEditor, TheLevelCarriesTheProvenStarsOfTheBoardAsItStands)
{
    LevelEditor editor(LevelDraft(), std::make_shared<ThreePushes>());
    EXPECT_EQ(LevelText::Parse(editor.Text()).data.star3, 0) << "not proven yet";
    // Waits for the worker's answer; without it the next check would depend on how fast the worker
    // ran.
    editor.Proof().Finish();
    EXPECT_EQ(LevelText::Parse(editor.Text()).data.star3, 3);
    // One painted cell is enough to make the proof stale, and the stars go back to 0 at once,
    // before any new proof starts.
    editor.Press(3, 3);
    editor.Release();
    EXPECT_EQ(LevelText::Parse(editor.Text()).data.star3, 0) << "the proof is of the board before";
    // Hands in a time one full quiet period on, so the edit counts as rested and a proof starts.
    // The state is expected to stay Proving until Finish takes the answer, however quickly the
    // prover gave it.
    editor.Update(TileTool::Draft::LiveProof::QUIET_SECONDS);
    EXPECT_EQ(editor.Proof().GetState(), TileTool::Draft::LiveProof::State::Proving);
    editor.Proof().Finish();
    EXPECT_EQ(LevelText::Parse(editor.Text()).data.star3, 3);
}

} // namespace
