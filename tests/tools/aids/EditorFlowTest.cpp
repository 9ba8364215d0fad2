// The level editor played whole through the driver, with the level checker behind its proof: from
// the main menu's "Make a level", a level drawn by taps on the board, undone and redone by keys,
// proven with its stars, played to its finish, back in the editor as it was left, and saved among
// the player's own levels, identical on disk.
#include "level/draft/LevelDraft.h"
#include "level/draft/MyLevels.h"
#include "screens/editor/EditorScreen.h"
#include "tests/support/FlowFixture.h"
#include "tools/aids/SolverProof.h"

namespace
{

using TileTool::Draft::LevelDraft;

class EditorFlow : public FlowFixture
{
protected:
    void SetUp() override
    {
        ProofProvider::Install(std::make_shared<Solver::SolverProof>());
        EditorScreen::Open(LevelDraft());
    }
    void TearDown() override
    {
        EditorScreen::Open(LevelDraft());
        ProofProvider::Install(nullptr);
    }

    // Waits on the worker's answer, not on the clock, then lets a frame show it.
    void AwaitProof()
    {
        EditorScreen::Session().Proof().Finish();
        Run("wait 0.05");
    }

    // The board cell (x, y), counted from the top row as the draft counts, as the driver's taps
    // count it (from the bottom row).
    std::string TapCell(int x, int y)
    {
        return "tap " + std::to_string(x) + " " +
               std::to_string(EditorScreen::Session().Draft().Height() - 1 - y);
    }
};

TEST_F(EditorFlow, ALevelDrawnProvenPlayedAndSaved)
{
    Launch();
    Run("tap MakeLevelButton");
    ASSERT_EQ(Screen(), 4);
    // The new room with its player at (1, 1): a crate and a switch on the row below.
    Run("tap Tool_crate_L\n" + TapCell(3, 2) + "\ntap Tool_switch_l\n" + TapCell(5, 2));
    const LevelDraft drawn = EditorScreen::Session().Draft();
    EXPECT_EQ(drawn.At(3, 2).crate, 'L');
    EXPECT_EQ(drawn.At(5, 2).goal, 'l');
    Run("key ctrl+z");
    EXPECT_EQ(EditorScreen::Session().Draft().At(5, 2).goal, TileTool::Data::Tiles::NONE);
    Run("key ctrl+y");
    EXPECT_EQ(EditorScreen::Session().Draft(), drawn);

    AwaitProof();
    EXPECT_EQ(Text("EditorProofText"), "Solvable in 2 pushes. Stars: 2, 4 and 8 pushes");

    Run("tap EditorPlay");
    ASSERT_EQ(Screen(), 3);
    Run("key down\nwait 0.5\nkey right\nwait 0.5\nkey right\nwait 0.5\nkey right\nwait 1");
    ASSERT_TRUE(Shown("SucceedPanel"));
    Run("tap NextButton");
    ASSERT_EQ(Screen(), 4) << "a tested level leads back to its editor";
    EXPECT_EQ(EditorScreen::Session().Draft(), drawn);

    Run("tap EditorSave");
    EXPECT_EQ(Text("EditorProofText"), "Saved as level-1.txt");
    std::string problem;
    const auto saved = TileTool::Draft::MyLevels(DataDir()).Read("level-1.txt", problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(*saved, EditorScreen::Session().Text());
    EXPECT_EQ(LevelDraft::FromText(*saved), drawn);
    Run("key escape");
    EXPECT_EQ(Screen(), 0);
}

TEST_F(EditorFlow, WhatIsWrongIsSaidBesideTheBoard)
{
    Launch();
    Run("tap MakeLevelButton\ntap Tool_erase\n" + TapCell(1, 1));
    AwaitProof();
    EXPECT_EQ(Text("EditorProofText"), "Place the player");
    Run("tap Tool_player\n" + TapCell(2, 2) + "\ntap Tool_crate_R\n" + TapCell(1, 1) +
        "\ntap Tool_switch_r\n" + TapCell(4, 3));
    AwaitProof();
    EXPECT_NE(Text("EditorProofText").find("A crate can never reach a switch of its colour"),
              std::string::npos)
        << Text("EditorProofText");
}

} // namespace
