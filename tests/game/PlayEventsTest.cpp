// What the level in play announces to the screens, in what order, and to whom.
#include "game/PlayEvents.h"

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "level/TileToolBuilder.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "tests/support/ReplayFixture.h"

#include <gtest/gtest.h>

namespace
{

// A screen component that writes down what it hears.
class Recorder : public engine::Cloneable<Recorder>, public PlayListener
{
public:
    // Shared, so that it can be read after the recorder's screen was left.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();

    // Each call adds one line of text to a single list, so one comparison checks the calls, their
    // values and their order together.
    void OnPushesChanged(int pushCount) override { heard->push_back("pushes " + std::to_string(pushCount)); }
    void OnCrateLocked(Crate&) override { heard->push_back("locked"); }
    void OnUndone() override { heard->push_back("undone"); }
    void OnStarsWon(int stars) override { heard->push_back("stars " + std::to_string(stars)); }
    void OnLevelFinished() override { heard->push_back("finished"); }

protected:
    // Listening starts when the component is created, so anything announced before that is not in
    // the list.
    void OnCreate() override { PlayEvents::Listen(*this); }
};

class PlayEventsTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order: the runner goes before the session whose runtime it
    // uses, and the session before the level files.
    ReplayFixture levels;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    // Opens the level on the real level screen, then puts a recorder beside its controller.
    Recorder& Open(const std::string& text)
    {
        levels.Write(1, text);
        GameSession::Options options;
        options.memoryStore = true;
        options.levelsDir = levels.Folder();
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        // The tests move the player with SwipeRight, so swipe control is chosen before the level
        // screen loads.
        GameManager::Instance()->SetIsSwipeControl(true);
        GameManager::Instance()->SetCurrentLevel(1);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step();
        Recorder& recorder = session->Runtime().World().Create("Recorder").Add<Recorder>();
        runner->Step();
        return recorder;
    }
    // Looks the player up afresh at each call; Open must have loaded a level first.
    Player& ThePlayer()
    {
        return *session->Runtime().World().FindComponent<TileTool::Builder::TileToolBuilder>()->player.Get();
    }
};

// The crate starts at x = 2 and the board's single switch is at x = 3, so one push locks it and
// finishes the level.
TEST_F(PlayEventsTest, APushOntoTheLastSwitchThenItsUndoInOrder)
{
    Recorder& recorder = Open(ReplayFixture::Level({"#;#;#;#;#;#", "#;P;R;r; ;#", "#;#;#;#;#;#"}));
    GameManager& manager = *GameManager::Instance();

    ThePlayer().SwipeRight();
    runner->StepSeconds(1.5);
    EXPECT_EQ(*recorder.heard, (std::vector<std::string>{"pushes 1", "locked", "stars 3", "finished"}));
    EXPECT_EQ(GameUI::Instance()->StarsWon(), 3) << "the screen's controller scored the finish";

    recorder.heard->clear();
    // Called on the manager itself, the undo works even after the finish, whereas a 'z' replayed
    // after a win changes nothing (UndoAfterTheWinDoesNothing).
    manager.BackMovement();
    EXPECT_EQ(*recorder.heard, (std::vector<std::string>{"pushes 0", "undone"}));
    EXPECT_EQ(manager.SwitchCount(), 1);
}

// Neither a plain step nor its undo announces a push count; only the undo itself is heard.
TEST_F(PlayEventsTest, AStepUndoneChangesNoPushes)
{
    Recorder& recorder = Open(ReplayFixture::Level({"#;#;#;#;#", "#;P; ;#", "#;#;#;#;#"}));
    ThePlayer().SwipeRight();
    runner->StepSeconds(1);
    GameManager::Instance()->BackMovement();
    EXPECT_EQ(*recorder.heard, (std::vector<std::string>{"undone"}));
}

TEST_F(PlayEventsTest, AScreenThatWasLeftHearsNothingMore)
{
    Recorder& recorder = Open(ReplayFixture::Level({"#;#;#;#;#;#", "#;P;R; ;#", "#;#;#;#;#;#"}));
    auto heard = std::make_shared<std::vector<std::string>>();
    // A fresh list drops what was heard so far, and the test's own pointer keeps it alive. The
    // recorder reference must not be used once the next screen has loaded.
    recorder.heard = heard;
    session->Runtime().Scenes().Load(GameUI::LEVEL_SELECT);
    runner->Step();
    // Announced by hand, as no level is in play any more to do it.
    PlayEvents::PushesChanged(7);
    EXPECT_TRUE(heard->empty());
    EXPECT_TRUE(PlayEvents::HasListener()) << "the level selection's own controller";
}

} // namespace
