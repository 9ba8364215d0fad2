// The level in play as a value of its own: a shipped level by number or a level of another source
// by its text, chosen for the level screen through the game manager and built from its text.
#include "level/LevelInPlay.h"

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/resources/TextResources.h"
#include "game/GameManager.h"
#include "level/LevelKey.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "tests/support/LevelFile.h"

#include <gtest/gtest.h>

using TileTool::Data::LevelInPlay;
using TileTool::Data::LevelKey;
using TileTool::Data::RuleSet;

namespace
{

// A corridor under the classic rules with a blue crate and its switch. The first row lies at y =
// 2, which puts the player's row at y = 1 and the player in cell (1, 1).
std::string ClassicLevel()
{
    LevelHeader header;
    header.rules = "classic";
    header.startPositionY = 2;
    return LevelFile::Text(header, {"#;#;#;#;#;#", "#;P;;B;b;#", "#;#;#;#;#;#"});
}

class LevelInPlayTest : public testing::Test
{
protected:
    // The helper below dereferences the manager's instance, so the session is started and stepped
    // before a test body runs.
    LevelInPlayTest()
    {
        session.Start();
        runner.Step();
    }

    GameManager& Manager() { return *GameManager::Instance(); }

    static GameSession::Options InMemory()
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        return options;
    }

    // The order matters: the runner is made from the session's runtime, so the session is built
    // first and destroyed last.
    GameSession session{InMemory()};
    engine::HeadlessRunner runner{session.Runtime()};
};

TEST_F(LevelInPlayTest, AShippedLevelIsTheCurrentLevelWithItsTextAndKey)
{
    Manager().SetCurrentLevel(3);
    const auto level = LevelInPlay::Current();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->From(), LevelInPlay::Origin::Shipped);
    EXPECT_EQ(level->ShippedNumber(), 3);
    const auto text = session.Runtime().Resources().Load("Level/level_3");
    ASSERT_TRUE(text);
    EXPECT_EQ(level->Text(), *text);
    EXPECT_EQ(level->ContentKey(), LevelKey::Of(*text));
    EXPECT_EQ(level->Rules(), RuleSet::Own);
}

TEST_F(LevelInPlayTest, AChosenLevelHoldsUntilAShippedOneIsChosenByNumber)
{
    // A shipped level is in play first, so the 0 below shows that the choice cleared its number.
    Manager().SetCurrentLevel(5);
    auto chosen = std::make_shared<LevelInPlay>(LevelInPlay::Origin::Collection, ClassicLevel(), "Two steps");
    chosen->SetCollection("/tmp/mine.sok", "Mine", 4);
    LevelInPlay::Choose(chosen);
    EXPECT_EQ(Manager().CurrentLevel(), 0) << "no shipped level is in play";
    EXPECT_EQ(LevelInPlay::Current(), chosen);
    EXPECT_EQ(chosen->ShippedNumber(), 0);
    EXPECT_EQ(chosen->Place(), 4);
    EXPECT_EQ(chosen->Rules(), RuleSet::Classic);
    EXPECT_EQ(chosen->ContentKey(), LevelKey::Of(ClassicLevel()));

    // A number puts the chosen level aside: the manager no longer holds one, and the current level
    // comes from the number again.
    Manager().SetCurrentLevel(2);
    EXPECT_EQ(LevelInPlay::Current()->ShippedNumber(), 2);
    EXPECT_EQ(Manager().LevelInPlay(), nullptr);
}

TEST_F(LevelInPlayTest, TheLevelScreenBuildsTheChosenLevelFromItsText)
{
    LevelInPlay::Choose(
        std::make_shared<LevelInPlay>(LevelInPlay::Origin::Collection, ClassicLevel(), "Two steps"));
    // Loading the scene is not enough to have a level. The frames run for 0.2 seconds, and the
    // loader must report the level built before its builder is used.
    session.Runtime().Scenes().Load(GameUI::LEVEL);
    runner.StepSeconds(0.2);
    auto* loader = session.Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>();
    ASSERT_TRUE(loader);
    ASSERT_TRUE(loader->Built());
    const TileTool::Builder::TileToolBuilder& builder = *loader->builder.Get();
    EXPECT_EQ(builder.LevelText(), ClassicLevel());
    EXPECT_EQ(builder.data.rules, RuleSet::Classic);
    EXPECT_EQ(engine::CellUnder(builder.player->Object().Position()), (engine::Cell{1, 1}));
}

TEST(LevelInPlay, ATextThatCannotBeReadIsRefusedWithTheReason)
{
    // The text is an empty header with no board under it. The constructor itself throws, so no
    // level in play exists without a readable text.
    EXPECT_THROW(LevelInPlay(LevelInPlay::Origin::Shared, "{}\n", "bad"), TileTool::Data::LevelFormatError);
}

} // namespace
