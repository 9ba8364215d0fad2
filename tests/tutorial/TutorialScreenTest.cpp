// The tutorial screen driven frame by frame: the script's fixed moments, the tutorial's own
// control scheme and push counter, its undo, its stars and the ways out of it.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "game/GameManager.h"
#include "layouts/TutorialScene.h"
#include "rules/MovingHistory.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "screens/feedback/PieceMotion.h"
#include "screens/feedback/PlayMotion.h"
#include "screens/panels/PanelReveal.h"
#include "screens/panels/WindowHandler.h"
#include "tutorial/ButtonShine.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"
#include "tutorial/WindowHandlerTutorial.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using Tutorial::CrateTutorial;
using Tutorial::PlayerTutorial;

// Opens the tutorial in a new session for each test, with a store kept in memory and no art
// painted. All this happens in the constructor, so a derived `SetUp` runs when the tutorial is
// already on screen.
class TutorialScreenTest : public ::testing::Test
{
protected:
    TutorialScreenTest()
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        OpenTutorial();
    }

    void OpenTutorial()
    {
        session->Runtime().Scenes().Load(GameUI::LEVEL_TUTORIAL);
        // The frame after `Load` lets the scene change happen before a test asks for the new
        // scene's objects.
        runner->Step();
    }

    engine::Scene& World() { return session->Runtime().World(); }
    engine::SettingsStore& Store() { return session->Runtime().Store(); }
    engine::Input& Input() { return session->Runtime().GetInput(); }
    TutorialUI& UI() { return *TutorialUI::Instance(); }
    // These accessors look the object up again on every call, so they still work after a reload
    // has replaced the scene. They dereference without a check, so the tutorial must be the
    // current screen.
    PlayerTutorial& Player() { return *World().FindComponent<PlayerTutorial>(); }
    CrateTutorial& Crate() { return *World().FindComponent<CrateTutorial>(); }
    WindowHandlerTutorial& Window(int index) { return *UI().tutorialWindows.at(index).Get(); }
    engine::Button& Button(const std::string& name) { return *World().Find(name)->Get<engine::Button>(); }
    // Pieces stand at the centre of their cell, so x = 4.5 is cell 4. The cast cuts off the
    // fraction: a piece on its way at 5.2 still counts as cell 4 and reaches cell 5 at 5.5.
    int CellX(const engine::Component& piece) { return static_cast<int>(piece.Object().Position().x - 0.5f); }
    int Screen() { return session->Runtime().Scenes().CurrentIndex(); }

    // The indices come in ascending order, so tests can compare the whole list, and an empty list
    // means that no window is up.
    std::vector<int> VisibleWindows()
    {
        std::vector<int> shown;
        for (int i = 0; i < TutorialScene::WINDOW_COUNT; ++i)
            if (Window(i).IsVisible())
                shown.push_back(i);
        return shown;
    }
    // The window's button, as a player taps it.
    void Answer(int index) { Button("TutorialWindow" + std::to_string(index) + "Button").Click(); }

    // Holds a pad direction for one step's worth of frames, then lets go and lets it settle.
    void HoldRight(double seconds = 0.1)
    {
        Button("PadRightButton").PointerDown();
        runner->StepSeconds(seconds);
        Button("PadRightButton").PointerUp(true);
        runner->StepSeconds(1.2);
    }
    // Press and release each get a frame of their own, so the game sees the key down before it
    // sees it up.
    void Key(engine::Key key)
    {
        Input().KeyDown(key);
        runner->Step();
        Input().KeyUp(key);
        runner->Step();
    }

    // Walks the script up to the moment undo is taught: walk, push, the goal, a swipe.
    void PlayToUndoWindow()
    {
        Answer(0);
        HoldRight();
        Answer(1);
        Answer(2);
        HoldRight();
        Answer(3);
        Answer(4);
        Answer(5);
        Player().SwipeLeft();
        runner->StepSeconds(1.2);
        ASSERT_EQ(VisibleWindows(), std::vector<int>{6});
    }

    // The player pushes the crate from the cell before its switch onto it; returns at the frame
    // the tutorial is finished, the walk let go.
    void PushOntoTheSwitch()
    {
        Answer(0);
        Player().Object().SetPosition({TutorialScene::SWITCH_X - 1.5f, 1.5f, 0});
        Crate().Object().SetPosition({TutorialScene::SWITCH_X - 0.5f, 1.5f, 0});
        Player().MoveRight();
        // Stops at the very frame the panel becomes active, so callers can look at the start of
        // the finish. The limit of 120 frames ends the loop if the finish never comes.
        for (int frame = 0; frame < 120 && !Panel().IsActive(); ++frame)
            runner->Step();
        Player().Stop();
        ASSERT_TRUE(Panel().IsActive());
    }
    WindowHandler& Panel() { return *World().Find("SucceedPanel")->Get<WindowHandler>(); }
    engine::WidgetGroup& PanelGroup() { return *World().Find("SucceedPanel")->Get<engine::WidgetGroup>(); }
    WindowHandler& RestartDialog() { return *World().Find("RestartDialog")->Get<WindowHandler>(); }

    // Seconds from the finish until every star has arrived on the success panel.
    static double StarsArrived()
    {
        return GameUI::SUCCEED_PANEL_PAUSE_SECONDS + 3 * GameUI::STAR_INTERVAL_SECONDS + 0.05;
    }
    int ActiveStars()
    {
        int count = 0;
        // `ActiveSelf` is a truth value, added as 0 or 1.
        for (auto& star : UI().stars)
            count += star.Get()->Object().ActiveSelf();
        return count;
    }

    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(TutorialScreenTest, StartsWithTheFirstWindowThePadAndTheWalkerLocked)
{
    EXPECT_EQ(VisibleWindows(), std::vector<int>{0});
    EXPECT_FALSE(Player().IsMoveable());
    EXPECT_TRUE(UI().IsOnscreenControl());
    EXPECT_FALSE(UI().IsSwipeControl());
    EXPECT_TRUE(World().Find("PadPanel")->Get<WindowHandler>()->IsActive());
    EXPECT_FALSE(Button("UndoButton").Interactable());

    // Held direction and swipe alike do nothing while locked.
    Player().MoveRight();
    // Longer than a full step, so a walk that wrongly started would have changed the cell by now.
    runner->StepSeconds(1.5);
    Player().Stop();
    // The swipe is tried under the swipe scheme; under the pad it would be ignored anyway and
    // prove nothing about the lock.
    UI().ChangeToSwipe();
    Player().SwipeRight();
    runner->StepSeconds(1.5);
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X);
    EXPECT_TRUE(GameManager::Instance()->HistoryList().empty());
}

TEST_F(TutorialScreenTest, EachFixedMomentShowsItsWindowOnceAndLocksTheWalker)
{
    Answer(0);
    EXPECT_TRUE(Player().IsMoveable());
    HoldRight();
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X + 1);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{1}) << "the first step";
    EXPECT_FALSE(Player().IsMoveable());

    // Answering window 1 brings window 2 at once, with no movement between them; windows 3, 4 and
    // 5 follow each other in the same way further down.
    Answer(1);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{2});
    Answer(2);
    HoldRight();
    EXPECT_EQ(CellX(Crate()), TutorialScene::CRATE_START_X + 1);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{3}) << "the crate's first movement";
    EXPECT_FALSE(Player().IsMoveable());
    EXPECT_EQ(UI().PushCount(), 1);

    Answer(3);
    Answer(4);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{5});
    Answer(5);
    EXPECT_TRUE(UI().IsSwipeControl());
    EXPECT_FALSE(Button("UndoButton").Interactable());
    Player().SwipeRight();
    runner->StepSeconds(1.2);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{6}) << "the first movement after the swipe lesson";
    EXPECT_FALSE(Player().IsMoveable());
    EXPECT_TRUE(Button("UndoButton").Interactable());

    // No window comes twice, whatever the script asks again.
    for (int i : {1, 3})
    {
        UI().ShowTutorial(i);
        UI().ShowTutorialWithDelay(i);
    }
    // Gives a delayed window time to appear before its absence is checked.
    runner->StepSeconds(1);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{6});
}

TEST_F(TutorialScreenTest, ADelayedWindowShownMeanwhileComesOnlyOnce)
{
    WindowHandlerTutorial& window = Window(2);
    window.ShowWithDelay(0.5f);
    runner->StepSeconds(0.2);
    EXPECT_FALSE(window.IsVisible());
    window.Show();
    // Shown and hidden 0.2 seconds into the delay of 0.5. The next wait goes on to 0.7, past the
    // moment the delayed call comes due.
    window.Hide();
    runner->StepSeconds(0.5);
    EXPECT_FALSE(window.IsVisible()) << "the delayed call finds it shown already";
    window.Show();
    EXPECT_FALSE(window.IsVisible()) << "a hidden window never comes back";
}

TEST_F(TutorialScreenTest, AFirstMovementThatIsAPushShowsBothWindows)
{
    // The scene could unlock the walker right beside the crate.
    Answer(0);
    // This is the centre of the cell just left of the crate, so the first movement is also the
    // first push.
    Player().Object().SetPosition({TutorialScene::CRATE_START_X - 0.5f, 1.5f, 0});
    HoldRight();
    // The walker's first movement calls for window 1 and the crate's first movement for window 3,
    // and neither holds the other back.
    EXPECT_EQ(VisibleWindows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(UI().PushCount(), 1);
}

TEST_F(TutorialScreenTest, AStepTakesOneSecondAndAPushMovesBothOneCellInOneSecond)
{
    Answer(0);
    Button("PadRightButton").PointerDown();
    runner->Step();
    // Released after a single frame: a step once begun runs to its end without the button.
    Button("PadRightButton").PointerUp(true);
    // The checks at about 0.9 and 1.1 seconds enclose the one-second length of a step.
    runner->StepSeconds(0.9);
    EXPECT_TRUE(Player().IsMoving());
    runner->StepSeconds(0.2);
    EXPECT_FALSE(Player().IsMoving());
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X + 1);

    Answer(1);
    Answer(2);
    Player().MoveRight();
    // Two frames are enough for the walk to reach the crate and set it moving before the direction
    // is let go.
    runner->Step(2);
    Player().Stop();
    EXPECT_TRUE(Crate().IsMoving());
    runner->StepSeconds(0.9);
    EXPECT_TRUE(Crate().IsMoving());
    runner->StepSeconds(0.2);
    EXPECT_FALSE(Crate().IsMoving());
    EXPECT_EQ(CellX(Crate()), TutorialScene::CRATE_START_X + 1);
    // Walker and crate move together, so he ends on the cell the crate has left.
    EXPECT_EQ(CellX(Player()), TutorialScene::CRATE_START_X);
    EXPECT_EQ(UI().PushCount(), 1);
}

TEST_F(TutorialScreenTest, DirectionButtonsCountOnlyUnderThePadAndSwipesOnlyUnderSwipes)
{
    Answer(0);
    UI().ChangeToSwipe();
    HoldRight();
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X) << "pad under swipes";
    // The ignored button must not leave a direction held either, or the walk would start once the
    // pad comes back.
    EXPECT_EQ(Player().HeldDirection(), (engine::Vec2{0, 0}));

    UI().ChangeToOnscreen();
    Player().SwipeRight();
    runner->StepSeconds(1.2);
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X) << "swipe under the pad";
    EXPECT_TRUE(GameManager::Instance()->HistoryList().empty());
}

TEST_F(TutorialScreenTest, UndoIsIgnoredWhileClicksAreNotEnabled)
{
    Answer(0);
    HoldRight();
    const std::size_t records = GameManager::Instance()->HistoryList().size();
    // Called directly, because the button itself does not answer at this stage; this tests the
    // handler's own guard.
    UI().BackMovementButtonClicked();
    EXPECT_FALSE(UI().IsBackMovementButtonClicked()) << "not even the click flag is set";
    EXPECT_EQ(GameManager::Instance()->HistoryList().size(), records);
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X + 1);
}

TEST_F(TutorialScreenTest, TheFirstUndoThatReachesTheWalkerShowsWindowSevenHalfASecondLater)
{
    PlayToUndoWindow();
    Answer(6);
    EXPECT_TRUE(UI().IsClickEnabled());
    EXPECT_TRUE(World().Find("UndoButton")->Get<engine::Animator>()->GetBool(TutorialUI::SHINE));
    // Read after the swipe to the left, so undoing that swipe must bring him one cell further
    // right.
    const int before = CellX(Player());
    Button("UndoButton").Click();
    // No frame runs between click and check: the tutorial's undo puts the piece back at once.
    EXPECT_EQ(CellX(Player()), before + 1) << "the swipe left is taken back";
    EXPECT_FALSE(UI().IsBackMovementButtonClicked());
    EXPECT_FALSE(World().Find("UndoButton")->Get<engine::Animator>()->GetBool(TutorialUI::SHINE));
    // The checks at 0.45 and 0.55 seconds enclose the half-second delay of the window.
    runner->StepSeconds(0.45);
    EXPECT_TRUE(VisibleWindows().empty());
    runner->StepSeconds(0.1);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{7});

    Answer(7);
    EXPECT_TRUE(Player().IsMoveable());
    Button("UndoButton").Click();
    runner->StepSeconds(1);
    EXPECT_TRUE(VisibleWindows().empty()) << "later undos show nothing new";
}

TEST_F(TutorialScreenTest, AnUndoPressThatFindsNothingShowsWindowSevenAtTheNextMovement)
{
    PlayToUndoWindow();
    Answer(6);
    // Something the tutorial's undo cannot reach: the walker is mid-step.
    Player().SetIsMoveable(true);
    Player().SwipeRight();
    // The press finds the walker between two cells and moves nothing, so the click flag stays set.
    // The end of the step then shows window 7 and clears the flag.
    Button("UndoButton").Click();
    EXPECT_TRUE(UI().IsBackMovementButtonClicked());
    runner->StepSeconds(1.2);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{7});
    EXPECT_FALSE(UI().IsBackMovementButtonClicked());
}

// The tutorial's moves are heard as a level's: its step, its push, the swipe, undo, and a swipe
// into the wall beside the crate.
TEST_F(TutorialScreenTest, TheTutorialsMovesSoundAsOnALevel)
{
    auto heard = []
    {
        std::vector<std::string> moves;
        // `Take` empties the list as it returns it, so each call hears what was added since the
        // last one. Taps are left out because every answered window and clicked button would add
        // one.
        for (std::string& effect : engine::EffectPlayer::Instance().Take())
            if (effect != "tap")
                moves.push_back(effect);
        return moves;
    };
    // Throws away what opening the tutorial may have played.
    engine::EffectPlayer::Instance().Take();
    PlayToUndoWindow();
    EXPECT_EQ(heard(), (std::vector<std::string>{"step", "push", "step"}));
    Answer(6);
    Button("UndoButton").Click();
    runner->StepSeconds(0.1);
    EXPECT_EQ(heard(), std::vector<std::string>{"undo"});
    runner->StepSeconds(1);
    Answer(7);
    Player().SetIsMoveable(true);
    Player().SwipeUp();
    runner->StepSeconds(0.1);
    EXPECT_EQ(heard(), std::vector<std::string>{"blocked"});
}

TEST_F(TutorialScreenTest, UndoOfAPushLowersTheCounterAndUndoOfAStepLeavesIt)
{
    PlayToUndoWindow();
    Answer(6);
    // Records are taken back newest first: the swipe, which is no push, and then the push, which
    // moves both pieces and lowers the counter.
    Button("UndoButton").Click(); // the swipe step
    EXPECT_EQ(UI().PushCount(), 1);
    Button("UndoButton").Click(); // the push
    EXPECT_EQ(UI().PushCount(), 0);
    EXPECT_EQ(CellX(Crate()), TutorialScene::CRATE_START_X);
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X + 1);
}

TEST_F(TutorialScreenTest, TheHistoryIsSharedWithTheLevelsAndALevelRecordIsDroppedWithoutEffect)
{
    // A step on the first shipped level leaves its record behind.
    GameManager::Instance()->SetIsSwipeControl(true);
    GameManager::Instance()->SetCurrentLevel(1);
    session->Runtime().Scenes().Load(GameUI::LEVEL);
    runner->Step();
    ASSERT_EQ(GameManager::Instance()->HistoryList().size(), 0u);
    // All four directions are tried so that the test does not depend on the layout of level 1; at
    // least one must leave a record. The leading colons select the level's `Player` class, because
    // inside the fixture the plain name is its accessor.
    for (auto swipe : {&::Player::SwipeUp, &::Player::SwipeDown, &::Player::SwipeLeft, &::Player::SwipeRight})
    {
        (World().FindComponent<::Player>()->*swipe)();
        runner->StepSeconds(0.5);
    }
    const std::size_t levelRecords = GameManager::Instance()->HistoryList().size();
    ASSERT_GT(levelRecords, 0u);
    GameManager::Instance()->SetIsSwipeControl(false);

    OpenTutorial();
    PlayToUndoWindow();
    Answer(6);
    // The tutorial adds its three records on top of the level's and clears nothing.
    ASSERT_EQ(GameManager::Instance()->HistoryList().size(), levelRecords + 3);
    for (int i = 0; i < 3; ++i)
        Button("UndoButton").Click();
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X);
    EXPECT_EQ(CellX(Crate()), TutorialScene::CRATE_START_X);
    // The fourth press meets a level record. It is removed, no tutorial piece moves, and the click
    // flag stays set because no piece took the press.
    Button("UndoButton").Click();
    EXPECT_EQ(GameManager::Instance()->HistoryList().size(), levelRecords - 1) << "one level record a press";
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X);
    EXPECT_TRUE(UI().IsBackMovementButtonClicked()) << "the press reached no tutorial piece";
}

// The tutorial's undo keeps the level's rule: a piece never goes back onto a cell another piece
// stands on or is stepping into; the record waits and is taken back once the cell is free.
struct TakenCellCase
{
    const char* name;
    // The walker leaves cell 4 and the undo would take him back there. A crate placed on 4 holds
    // it at once; a crate placed on 3 that steps right is on its way into it.
    int crateCell;
    bool crateStepsRight;
};

class TutorialUndoOntoATakenCellTest : public TutorialScreenTest,
                                       public ::testing::WithParamInterface<TakenCellCase>
{
};

TEST_P(TutorialUndoOntoATakenCellTest, IsRefusedUntilTheCellIsFree)
{
    const int from = 4;
    Answer(0);
    Player().Object().SetPosition({from + 0.5f, 1.5f, 0});
    // Parks the crate far to the right, so the walker's step is a plain one and leaves a single
    // record.
    Crate().Object().SetPosition({TutorialScene::BOARD_WIDTH - 2.5f, 1.5f, 0});
    HoldRight();
    ASSERT_EQ(CellX(Player()), from + 1);
    const std::size_t records = GameManager::Instance()->HistoryList().size();
    ASSERT_EQ(records, 1u);

    Crate().Object().SetPosition({GetParam().crateCell + 0.5f, 1.5f, 0});
    if (GetParam().crateStepsRight)
    {
        // Moving the crate directly adds no record, so the walker's step stays the newest one and
        // the counts below hold.
        ASSERT_TRUE(Crate().Move(1, 0));
    }
    // With clicks enabled, a refusal can come only from the taken cell and not from the guard on
    // clicks.
    UI().SetIsClickEnabled(true);
    UI().BackMovementButtonClicked();
    EXPECT_EQ(CellX(Player()), from + 1) << "the walker stays off the taken cell";
    EXPECT_EQ(GameManager::Instance()->HistoryList().size(), records) << "the record waits";

    // By now a crate stepping in from cell 3 has arrived, so both cases go on with the crate at
    // rest on cell 4.
    runner->StepSeconds(1.2);
    ASSERT_EQ(CellX(Crate()), from);
    UI().BackMovementButtonClicked();
    EXPECT_EQ(CellX(Player()), from + 1) << "a crate that came to rest there still holds it";

    Crate().Object().SetPosition({TutorialScene::BOARD_WIDTH - 2.5f, 1.5f, 0});
    UI().BackMovementButtonClicked();
    EXPECT_EQ(CellX(Player()), from);
    EXPECT_TRUE(GameManager::Instance()->HistoryList().empty());
}

INSTANTIATE_TEST_SUITE_P(Cells, TutorialUndoOntoATakenCellTest,
                         ::testing::Values(TakenCellCase{"ACrateStandsThere", 4, false},
                                           TakenCellCase{"ACrateStepsIn", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialScreenTest, PushingAgainstAWallRecordsAndCountsNothing)
{
    Answer(0);
    // The crate stands in cell BOARD_WIDTH - 2, the last one before the wall, with the walker
    // directly behind it.
    Crate().Object().SetPosition({TutorialScene::BOARD_WIDTH - 1.5f, 1.5f, 0});
    Player().Object().SetPosition({TutorialScene::BOARD_WIDTH - 2.5f, 1.5f, 0});
    HoldRight();
    EXPECT_EQ(UI().PushCount(), 0);
    EXPECT_TRUE(GameManager::Instance()->HistoryList().empty());
    EXPECT_EQ(CellX(Player()), TutorialScene::BOARD_WIDTH - 3);
}

TEST_F(TutorialScreenTest, TheCrateOnItsSwitchFinishesAndStaysLockedThroughUndo)
{
    Answer(0);
    Player().Object().SetPosition({TutorialScene::SWITCH_X - 1.5f, 1.5f, 0});
    Crate().Object().SetPosition({TutorialScene::SWITCH_X - 0.5f, 1.5f, 0});
    // The test skips the lessons that normally enable undo, so it enables clicks and the button
    // itself.
    UI().SetIsClickEnabled(true);
    UI().SetIsBackMovementButtonEnabled(true);
    Player().MoveRight();
    runner->StepSeconds(1.2);
    Player().Stop();
    EXPECT_TRUE(World().Find("SucceedPanel")->Get<WindowHandler>()->IsActive());
    EXPECT_FALSE(Crate().IsMoveable());
    runner->StepSeconds(StarsArrived());
    EXPECT_EQ(ActiveStars(), 3);
    EXPECT_TRUE(Button("UndoButton").Interactable()) << "finishing leaves the undo button alone";

    UI().BackMovementButtonClicked();
    // Undo puts the crate back in the cell before the switch, but the lock it got on the switch
    // remains.
    EXPECT_EQ(CellX(Crate()), TutorialScene::SWITCH_X - 1);
    EXPECT_FALSE(Crate().IsMoveable()) << "undo moves the crate back but does not free it";
    // Finishing the tutorial must not unlock levels: the key may be absent or still hold 1, but
    // nothing higher.
    EXPECT_FALSE(Store().HasKey("MaxLevel") && Store().GetInt("MaxLevel", 1) > 1);
}

struct StarCase
{
    int pushes;
    int stars;
};

class TutorialStarsTest : public TutorialScreenTest, public ::testing::WithParamInterface<StarCase>
{
};

TEST_P(TutorialStarsTest, StarsFollowThePushCountAndThePanelShowsEvenWithoutAStar)
{
    // Counter and finish are driven directly, because the small board offers no easy way to reach
    // 100 pushes.
    for (int i = 0; i < GetParam().pushes; ++i)
        UI().AddPushesCounter();
    UI().Completed();
    runner->StepSeconds(StarsArrived());
    EXPECT_EQ(ActiveStars(), GetParam().stars);
    EXPECT_TRUE(World().Find("SucceedPanel")->Get<WindowHandler>()->IsActive());
}

// The cases sit on the thresholds, which are inclusive: exactly PUSHES_FOR_3_STARS still earns
// three stars, and one push more earns two. Beyond the last threshold no star is given.
INSTANTIATE_TEST_SUITE_P(Thresholds, TutorialStarsTest,
                         ::testing::Values(StarCase{0, 3}, StarCase{TutorialScene::PUSHES_FOR_3_STARS, 3},
                                           StarCase{TutorialScene::PUSHES_FOR_3_STARS + 1, 2},
                                           StarCase{TutorialScene::PUSHES_FOR_2_STARS, 2},
                                           StarCase{TutorialScene::PUSHES_FOR_1_STAR, 1},
                                           StarCase{TutorialScene::PUSHES_FOR_1_STAR + 1, 0},
                                           StarCase{100, 0}));

TEST_F(TutorialScreenTest, OnlyLeavingForLevelSelectionStoresThatTheTutorialWasSeen)
{
    Button("ReloadButton").Click();
    // The second frame makes sure that a scene change asked for by the click has taken effect.
    runner->Step(2);
    EXPECT_EQ(Screen(), GameUI::LEVEL_TUTORIAL);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{0}) << "a reload starts the script over";
    Button("HomeButton").Click();
    runner->Step(2);
    EXPECT_EQ(Screen(), GameUI::MAIN_MENU);
    EXPECT_FALSE(Store().HasKey("Tutorial"));

    OpenTutorial();
    Button("LevelsButton").Click();
    runner->Step(2);
    EXPECT_EQ(Screen(), GameUI::LEVEL_SELECT);
    // The value is stored as the text "False", so it is read back as a string.
    EXPECT_EQ(Store().GetString("Tutorial"), "False");
}

TEST_F(TutorialScreenTest, TheTutorialsSchemeNeverTouchesTheStoredOptions)
{
    // The default stands for a missing key, so the comparison below also notices a key that was
    // newly written.
    const std::string stored = Store().GetString("SwipeControl", "<none>");
    Button("SwipeSchemeButton").Click();
    EXPECT_TRUE(UI().IsSwipeControl());
    EXPECT_FALSE(World().Find("PadPanel")->Get<WindowHandler>()->IsActive());
    EXPECT_FALSE(GameManager::Instance()->IsSwipeControl());
    EXPECT_EQ(Store().GetString("SwipeControl", "<none>"), stored);
    EXPECT_EQ(World().Find("SwipeSchemeIcon")->Get<engine::Image>()->Tint(), (engine::Color{0, 0, 0, 1}));

    OpenTutorial();
    EXPECT_TRUE(UI().IsOnscreenControl()) << "every visit starts with the pad";
    EXPECT_TRUE(World().Find("PadPanel")->Get<WindowHandler>()->IsActive());
}

TEST_F(TutorialScreenTest, OnlyTheFirstButtonAskedToShineShines)
{
    auto& first = *World().Find("PadRightButton")->Get<engine::Animator>();
    auto& second = *World().Find("UndoButton")->Get<engine::Animator>();
    UI().HandleAnimButton(first);
    // The second request is ignored while the first button shines; it does not take over from it.
    UI().HandleAnimButton(second);
    EXPECT_TRUE(first.GetBool(TutorialUI::SHINE));
    EXPECT_FALSE(second.GetBool(TutorialUI::SHINE));
    // The shine shows: the button's tint pulses towards gold and back.
    auto& glow = *World().Find("PadRightButton")->Get<Tutorial::ButtonShine>();
    // The glow peaks in the middle of its period, so this is where the tint differs most from the
    // resting colour checked below.
    runner->StepSeconds(Tutorial::ButtonShine::PERIOD / 2);
    EXPECT_GT(glow.Glow(), 0.9f);
    EXPECT_NE(Button("PadRightButton").tint, (engine::Color{1, 1, 1, 0.85f}));
    UI().StopAnimButton(first);
    runner->Step();
    EXPECT_EQ(Button("PadRightButton").tint, (engine::Color{1, 1, 1, 0.85f}));
}

TEST_F(TutorialScreenTest, ThePadsRightButtonShinesFromTheWalkLessonUntilPressedOrTheLessonEnds)
{
    auto& shine = *World().Find("PadRightButton")->Get<engine::Animator>();
    EXPECT_FALSE(shine.GetBool(TutorialUI::SHINE));
    Answer(0);
    EXPECT_TRUE(shine.GetBool(TutorialUI::SHINE));
    Key(engine::Key::Right);
    runner->StepSeconds(1.2);
    EXPECT_TRUE(shine.GetBool(TutorialUI::SHINE)) << "walked with a key, not the pad";
    // Closing window 1 ends the walk lesson, and the shine with it, even though the pad was not
    // touched.
    Answer(1);
    EXPECT_FALSE(shine.GetBool(TutorialUI::SHINE));
}

TEST_F(TutorialScreenTest, KeysUnderAShownWindowChangeNothing)
{
    // Even a walker free to move stays put while a window lies over the board.
    Player().SetIsMoveable(true);
    for (bool swipes : {false, true})
    {
        swipes ? UI().ChangeToSwipe() : UI().ChangeToOnscreen();
        Key(engine::Key::Right);
        runner->StepSeconds(1.2);
        EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X) << (swipes ? "swipes" : "pad");
    }
    EXPECT_EQ(Player().HeldDirection(), (engine::Vec2{0, 0}));
    EXPECT_EQ(VisibleWindows(), std::vector<int>{0});

    UI().ChangeToOnscreen();
    Answer(0);
    // D walks to the right just as the arrow key does.
    Key(engine::Key::D);
    runner->StepSeconds(1.2);
    EXPECT_EQ(CellX(Player()), TutorialScene::PLAYER_START_X + 1) << "with the window gone, keys walk";
    EXPECT_EQ(VisibleWindows(), std::vector<int>{1});
}

TEST_F(TutorialScreenTest, AKeyTappedJustBeforeAWindowComesUpLeavesNoWalkHeld)
{
    Answer(0);
    // Down and up within one frame: the walk is held until a fixed step has seen it.
    Input().KeyDown(engine::Key::Right);
    Input().KeyUp(engine::Key::Right);
    runner->Step();
    ASSERT_EQ(Player().HeldDirection(), (engine::Vec2{1, 0}));
    UI().ShowTutorial(2);
    runner->Step();
    EXPECT_EQ(Player().HeldDirection(), (engine::Vec2{0, 0})) << "the pending stop is not forgotten";
}

TEST_F(TutorialScreenTest, ZUnderTheUndoWindowDoesNotUndoButOnceItIsClosedItDoes)
{
    PlayToUndoWindow();
    // With clicks enabled, only the window on top can keep Z from undoing.
    UI().SetIsClickEnabled(true);
    const int before = CellX(Player());
    Key(engine::Key::Z);
    EXPECT_EQ(CellX(Player()), before);
    Answer(6);
    Key(engine::Key::Z);
    EXPECT_EQ(CellX(Player()), before + 1);
}

TEST_F(TutorialScreenTest, TheBackKeyReturnsToTheMainMenu)
{
    Key(engine::Key::Escape);
    runner->Step();
    EXPECT_EQ(Screen(), GameUI::MAIN_MENU);
    EXPECT_FALSE(Store().HasKey("Tutorial"));
}

// Under reduced motion or not: the finish as on a level.
class TutorialFinishTest : public TutorialScreenTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The parameter is true for reduced motion. The setting changes after the tutorial has opened,
    // so it must work from the next effect on, without a reload.
    void SetUp() override { GameManager::Instance()->SetReducedMotion(GetParam()); }
    bool Still() const { return GetParam(); }
};

TEST_P(TutorialFinishTest, TheSuccessPanelCoversAtOnceAndAppearsAfterTheLevelsPause)
{
    PushOntoTheSwitch();
    // The panel takes pointer input from the first frame, even while it is still transparent, so
    // no tap reaches the board behind it.
    EXPECT_TRUE(PanelGroup().BlocksPointer());
    if (Still())
    {
        EXPECT_EQ(PanelGroup().Alpha(), 1.0f) << "reduced motion shows it at once";
        EXPECT_TRUE(PanelGroup().Interactable());
        return;
    }
    EXPECT_EQ(PanelGroup().Alpha(), 0.0f);
    runner->StepSeconds(GameUI::SUCCEED_PANEL_PAUSE_SECONDS - 0.05);
    EXPECT_EQ(PanelGroup().Alpha(), 0.0f);
    // Clicked while the panel is still invisible; the two frames after it would let a wrongly
    // accepted click change the screen.
    Button("SucceedPlayButton").Click();
    runner->Step(2);
    ASSERT_EQ(Screen(), GameUI::LEVEL_TUTORIAL) << "a button not yet seen does not answer";
    // Covers the 0.05 seconds left of the pause, the whole fade, and a small margin.
    runner->StepSeconds(0.05 + PanelReveal::FADE_SECONDS + 0.05);
    EXPECT_EQ(PanelGroup().Alpha(), 1.0f);
    EXPECT_TRUE(PanelGroup().Interactable());
}

TEST_P(TutorialFinishTest, TheCratesLockIsHeardOnceAndSeenAsALevelCratesLock)
{
    engine::EffectPlayer::Instance().Take();
    PushOntoTheSwitch();
    // Each call counts only the sounds since the call before, so the second check proves that the
    // lock is not heard again.
    const auto locks = []
    {
        const std::vector<std::string> heard = engine::EffectPlayer::Instance().Take();
        return std::count(heard.begin(), heard.end(), std::string("lock"));
    };
    EXPECT_EQ(locks(), 1);
    // The flash and the settling motion exist only under full motion; the sound above is expected
    // in both cases.
    EXPECT_EQ(World().Find(PlayMotion::LOCK_FLASH) != nullptr, !Still());
    EXPECT_EQ(Crate().Object().Get<PieceMotion>()->IsSettling(), !Still());
    runner->StepSeconds(1);
    EXPECT_EQ(locks(), 0);
    EXPECT_FALSE(World().Find(PlayMotion::LOCK_FLASH)) << "the flash ends by itself";
    EXPECT_EQ(CellX(Crate()), TutorialScene::SWITCH_X) << "drawn only: the crate stays on its switch";
}

TEST_P(TutorialFinishTest, TheWinIsHeardAndItsStarsArriveOneByOneAsOnALevel)
{
    engine::EffectPlayer::Instance().Take();
    PushOntoTheSwitch();
    // Leaves out taps and the push that led to the finish, so only the sounds of the win remain.
    auto heard = []
    {
        std::vector<std::string> effects;
        for (std::string& effect : engine::EffectPlayer::Instance().Take())
            if (effect != "tap" && effect != "push")
                effects.push_back(effect);
        return effects;
    };
    using Effects = std::vector<std::string>;
    if (Still())
    {
        // The panel has no pause here, so all three stars and their sounds fall within the frames
        // of the helper.
        EXPECT_EQ(heard(), (Effects{"lock", "won", "star", "star", "star"})) << "all at once";
        EXPECT_EQ(ActiveStars(), 3);
        return;
    }
    EXPECT_EQ(heard(), (Effects{"lock", "won"}));
    EXPECT_EQ(ActiveStars(), 0) << "the stars wait for the panel";
    // The first star arrives one interval after the pause; the extra 0.02 seconds put the check
    // just behind it.
    runner->StepSeconds(GameUI::SUCCEED_PANEL_PAUSE_SECONDS + GameUI::STAR_INTERVAL_SECONDS + 0.02);
    EXPECT_EQ(ActiveStars(), 1);
    EXPECT_EQ(heard(), Effects{"star"});
    // Two more intervals bring the second and third star, and the sounds are counted from the last
    // check on.
    runner->StepSeconds(2 * GameUI::STAR_INTERVAL_SECONDS);
    EXPECT_EQ(ActiveStars(), 3);
    EXPECT_EQ(heard(), (Effects{"star", "star"}));
}

INSTANTIATE_TEST_SUITE_P(Motion, TutorialFinishTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

TEST_F(TutorialScreenTest, RestartAsksOnlyOncePushesWereMadeAndNoLeavesAllAsItWas)
{
    Answer(0);
    // With no push made the click reloads at once, so the script has to be played again from
    // window 0 below.
    Button("ReloadButton").Click();
    EXPECT_FALSE(RestartDialog().IsActive()) << "nothing to lose before the first push";
    runner->Step(2);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{0});

    Answer(0);
    HoldRight();
    Answer(1);
    Answer(2);
    HoldRight();
    Answer(3);
    Answer(4);
    Answer(5);
    ASSERT_EQ(UI().PushCount(), 1);
    const int player = CellX(Player());
    const int crate = CellX(Crate());
    // Screen, counter, cells and history are all compared after the refusal, because the dialog
    // must neither reload nor undo anything.
    const std::size_t records = GameManager::Instance()->HistoryList().size();
    Button("ReloadButton").Click();
    runner->Step(2);
    ASSERT_TRUE(RestartDialog().IsActive());
    EXPECT_EQ(Screen(), GameUI::LEVEL_TUTORIAL);
    Button("RestartNoButton").Click();
    runner->Step(2);
    EXPECT_FALSE(RestartDialog().IsActive());
    EXPECT_EQ(UI().PushCount(), 1);
    EXPECT_EQ(CellX(Player()), player);
    EXPECT_EQ(CellX(Crate()), crate);
    EXPECT_EQ(GameManager::Instance()->HistoryList().size(), records);
    EXPECT_TRUE(VisibleWindows().empty());
    EXPECT_TRUE(Player().IsMoveable()) << "the lesson goes on where it was";

    // After a refusal the dialog must be able to open again; this time it is answered within the
    // same frame.
    Button("ReloadButton").Click();
    Button("RestartYesButton").Click();
    runner->Step(2);
    EXPECT_EQ(UI().PushCount(), 0);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{0}) << "yes starts the script over";
}

TEST_F(TutorialScreenTest, OnceFinishedTheSuccessPanelsRestartAsksNothing)
{
    // Under reduced motion the panel answers at once, so its button can be clicked without waiting
    // for the fade.
    GameManager::Instance()->SetReducedMotion(true);
    PushOntoTheSwitch();
    // One push has been made, which during play would bring up the question, so the missing dialog
    // is due to the finish.
    ASSERT_EQ(UI().PushCount(), 1);
    Button("SucceedReloadButton").Click();
    EXPECT_FALSE(RestartDialog().IsActive());
    runner->Step(2);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{0});
    EXPECT_FALSE(Panel().IsActive());
}

} // namespace
