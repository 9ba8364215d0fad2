// The keyboard on the level screen: held keys with the pad, one step a press with swipes, Z for undo.
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRest.h"
#include "rules/Player.h"
#include "screens/controls/LevelSteering.h"
#include "tests/support/ScreenFixture.h"

namespace
{

// Feeds simulated key events to LevelSteering and checks what reaches the Player and the undo
// button. Each test starts with ShowBoard, which builds the scene and fills the player and undo
// pointers the expectations read. Press and Release each send one event and then step the runner
// once, so the state checked afterwards is that of the frame which saw the key.
class KeyboardTest : public ScreenFixture
{
protected:
    void ShowBoard(bool swipes)
    {
        GameManager& manager = StartManager();
        manager.SetIsSwipeControl(swipes);
        // The two schemes exclude each other here: true means swipes without the pad, false the
        // pad without swipes.
        manager.SetIsOnscreenControl(!swipes);
        Show(
            [this](engine::Scene& scene)
            {
                engine::GameObject& figure = scene.Create("Player");
                figure.SetPosition({0.5f, 0.5f, 0});
                player = &figure.Add<Player>();
                undo = &scene.Create("Undo").Add<engine::Button>();
                undo->OnClick([this] { ++undos; });
                auto& keys = scene.Create("Keys").Add<LevelSteering>();
                // As the level lays it out: at rest, the directions walk.
                keys.Object().Add<engine::FocusRest>(engine::FocusRest::Kind::Board);
                // Both objects must have been created above, since the pointers are dereferenced
                // here.
                keys.player = *player;
                keys.undoButton = *undo;
            });
    }

    void Press(engine::Key key)
    {
        runtime.GetInput().KeyDown(key);
        runner.Step();
    }
    void Release(engine::Key key)
    {
        runtime.GetInput().KeyUp(key);
        runner.Step();
    }

    Player* player = nullptr;
    engine::Button* undo = nullptr;
    int undos = 0;
};

TEST_F(KeyboardTest, WithThePadAHeldKeyHoldsItsDirection)
{
    ShowBoard(false);
    Press(engine::Key::Right);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{1, 0}));
    // Right is still down, so this also shows that two held keys do not add up to a diagonal.
    Press(engine::Key::W);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 1})) << "the newest key wins";
    Release(engine::Key::W);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{1, 0})) << "back to the key still held";
    Release(engine::Key::Right);
    runner.Step(2);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 0}));
}

TEST_F(KeyboardTest, WithThePadAQuickTapStillMakesItsStep)
{
    ShowBoard(false);
    // Pressed and released between two fixed steps: the stop waits until one has seen the key.
    const long before = runtime.GetTime().FixedStepCount();
    // Press would step the runner between the two events, so they are sent directly.
    runtime.GetInput().KeyDown(engine::Key::A);
    runtime.GetInput().KeyUp(engine::Key::A);
    runner.Step();
    runner.Step(3);
    EXPECT_GT(runtime.GetTime().FixedStepCount(), before);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 0}));
}

TEST_F(KeyboardTest, WithSwipesEachPressIsOneStep)
{
    ShowBoard(true);
    Press(engine::Key::D);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 0}));
    // The key stays down for this whole second. From x 0.5 a single step ends at 1.5, so a
    // repeated step would show in the position.
    runner.StepSeconds(1);
    Release(engine::Key::D);
    EXPECT_FLOAT_EQ(player->Object().Position().x, 1.5f);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(KeyboardTest, ZClicksUndoOnlyWhileTheButtonCanBePressed)
{
    ShowBoard(false);
    Press(engine::Key::Z);
    Release(engine::Key::Z);
    EXPECT_EQ(undos, 1);
    undo->SetInteractable(false);
    Press(engine::Key::Z);
    EXPECT_EQ(undos, 1);
}

} // namespace
