// While a dialog or panel covers the level screen and catches the pointer, the keys that play the
// level (arrows, W A S D, Z for undo) do nothing beneath it, in both control schemes; once it is
// gone they play again. Any such panel counts, also one the level screen's layout does not know.
#include "engine/ads/AdvertView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>

namespace
{

const std::string OPEN_ROOM =
    ReplayFixture::Level({"#;#;#;#;#;#;#", "#;;;;;#", "#;;;P;;;#", "#;;;;;#", "#;#;#;#;#;#;#"});

// A card of the screen's own kind, added while the screen runs: a full-canvas backdrop under a
// pointer-blocking group, as every dialog has.
WindowHandler& AddCard(engine::Runtime& runtime)
{
    engine::GameObject& card = runtime.World().Create("LateCard");
    card.Add<engine::Image>().SetRect({0, 0, engine::Canvas::PORTRAIT.x, engine::Canvas::PORTRAIT.y});
    card.Add<engine::WidgetGroup>();
    return card.Add<WindowHandler>();
}

struct PanelCase
{
    const char* panel; // an object of the level screen, or "LateCard"
    bool swipes;
};

void PrintTo(const PanelCase& c, std::ostream* out)
{
    *out << c.panel << (c.swipes ? " with swipes" : " with the pad");
}

class KeysUnderPanels : public ::testing::TestWithParam<PanelCase>
{
};

TEST_P(KeysUnderPanels, NeitherMoveThePlayerNorPressUndoBeneathIt)
{
    const PanelCase& c = GetParam();
    TimedPlay play(OPEN_ROOM, 1, c.swipes);
    ASSERT_TRUE(play.Built());
    play.Play("r");
    play.Settle();
    ASSERT_EQ(play.Records(), 1u);
    WindowHandler* panel = nullptr;
    if (std::string(c.panel) == "LateCard")
        panel = &AddCard(play.Runtime());
    else if (engine::GameObject* object = play.Runtime().World().Find(c.panel))
        panel = object->Get<WindowHandler>();
    ASSERT_NE(panel, nullptr) << c.panel;
    play.Runner().Step();
    panel->Show();
    play.Runner().Step();
    const std::string before = play.Snapshot();
    // Undo first: a step made by a later key could otherwise be taken back by it.
    for (engine::Key key :
         {engine::Key::Z, engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right,
          engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D})
        play.PressKey(key);
    play.Settle();
    EXPECT_EQ(play.Snapshot(), before);
    EXPECT_EQ(play.Records(), 1u) << "undo stays beneath the panel";
    panel->Hide();
    play.Runner().Step();
    play.Play("u");
    play.Settle();
    EXPECT_EQ(play.Records(), 2u) << "the keys play again once the panel has gone";
}

INSTANTIATE_TEST_SUITE_P(
    LevelScreen, KeysUnderPanels,
    ::testing::Values(PanelCase{"SucceedPanel", true}, PanelCase{"SucceedPanel", false},
                      PanelCase{"GameRateDialog", true}, PanelCase{"GameRateDialog", false},
                      PanelCase{"AlertDialog", true}, PanelCase{"AlertDialog", false},
                      PanelCase{"CongratulationsPanel", true}, PanelCase{"CongratulationsPanel", false},
                      PanelCase{"LateCard", true}, PanelCase{"LateCard", false}),
    [](const auto& info) { return std::string(info.param.panel) + (info.param.swipes ? "Swipes" : "Pad"); });

TEST(KeysUnderPanels, AWalkHeldOnTheKeyboardStopsWhenADialogCoversTheBoard)
{
    TimedPlay play(
        ReplayFixture::Level({"#;#;#;#;#;#;#;#;#;#;#;#", "#;P;;;;;;;;;;#", "#;#;#;#;#;#;#;#;#;#;#;#"}), 1,
        false);
    ASSERT_TRUE(play.Built());
    play.Runtime().GetInput().KeyDown(engine::Key::Right);
    play.Runner().StepSeconds(0.45);
    play.Runtime().World().Find("GameRateDialog")->Get<WindowHandler>()->Show();
    play.Settle();
    const float stoppedAt = play.ThePlayer().Object().Position().x;
    EXPECT_LE(stoppedAt, 3.5f) << "at most the step under way ends";
    play.Runner().StepSeconds(2);
    EXPECT_EQ(play.ThePlayer().Object().Position().x, stoppedAt);
    play.Runtime().GetInput().KeyUp(engine::Key::Right);
    play.Runner().Step();
}

// A test advert shown over the level (an advert every few level starts) is no panel of the
// level screen, and still keeps the keys off the board beneath it.
TEST(KeysUnderPanels, ATestAdvertOverTheBoardTakesTheKeysToo)
{
    TimedPlay play(OPEN_ROOM);
    ASSERT_TRUE(play.Built());
    engine::AdvertView::Build(play.Runtime().World(), play.Runtime().Ads(), "test",
                              engine::AdPlacementKind::Interstitial);
    play.Runner().Step();
    const std::string before = play.Snapshot();
    play.Play("r 0.5 u 0.5 z");
    play.Settle();
    EXPECT_EQ(play.Snapshot(), before);
    EXPECT_EQ(play.Records(), 0u);
}

// The success panel shows on its own when the level is won: the keys stop playing at once.
TEST(KeysUnderPanels, TheSuccessPanelTakesOverTheKeysWhenTheLevelIsWon)
{
    TimedPlay play(ReplayFixture::Level({"#;#;#;#;#;#;#", "#;;P;R;r;;#", "#;;;;;#", "#;#;#;#;#;#;#"}));
    ASSERT_TRUE(play.Built());
    play.Play("r");
    play.Settle();
    engine::GameObject* succeed = play.Runtime().World().Find("SucceedPanel");
    ASSERT_TRUE(succeed && succeed->Get<WindowHandler>()->IsActive());
    const std::string before = play.Snapshot();
    play.Play("l 0.5 d 0.5 u 0.5 z");
    play.Settle();
    EXPECT_EQ(play.Snapshot(), before);
}

} // namespace
