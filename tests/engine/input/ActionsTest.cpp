// The actions keys and controller buttons stand for: one map for both, modifiers, several hands on
// one action, and one press being one action.
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Checks how keys and controller buttons turn into actions, first through the static map and then
// through Input. Events given to Input take effect at the next BeginFrame, which decides what
// counts as pressed, held or released in that frame, so each test sends its events, begins a frame
// and then asks. Press does this for a single key and leaves it held, which later presses in a
// test may rely on.
void Press(Input& input, Key key)
{
    input.KeyDown(key);
    input.BeginFrame();
}

TEST(ActionsTest, EveryKeyAndButtonMapsWhereTheControlsSay)
{
    struct KeyCase
    {
        Key key;
        // A combination of the ActionMap modifier bits, with 0 for none held.
        unsigned modifiers;
        Action action;
    };
    // Modifiers may change an action or leave it alone: Z means undo with or without Ctrl, but
    // redo with Ctrl and Shift, and Enter with Alt switches full screen instead of confirming.
    for (const KeyCase& c :
         {KeyCase{Key::Enter, 0, Action::Confirm}, KeyCase{Key::Space, 0, Action::Confirm},
          KeyCase{Key::Escape, 0, Action::Back}, KeyCase{Key::W, 0, Action::Up},
          KeyCase{Key::Left, 0, Action::Left}, KeyCase{Key::Z, 0, Action::Undo},
          KeyCase{Key::Z, ActionMap::CTRL, Action::Undo},
          KeyCase{Key::Z, ActionMap::CTRL | ActionMap::SHIFT, Action::Redo}, KeyCase{Key::Y, 0, Action::Redo},
          KeyCase{Key::R, 0, Action::Restart}, KeyCase{Key::H, 0, Action::Hint},
          KeyCase{Key::Tab, 0, Action::FocusNext}, KeyCase{Key::Tab, ActionMap::SHIFT, Action::FocusPrevious},
          KeyCase{Key::PageDown, 0, Action::PageNext}, KeyCase{Key::F1, 0, Action::Help},
          KeyCase{Key::F11, 0, Action::FullScreen}, KeyCase{Key::Enter, ActionMap::ALT, Action::FullScreen}})
        EXPECT_EQ(ActionMap::ForKey(c.key, c.modifiers), c.action) << KeyName(c.key) << " " << c.modifiers;
    // The map returns an optional, empty when a key or button stands for no action.
    EXPECT_FALSE(ActionMap::ForKey(Key::Shift, ActionMap::SHIFT).has_value()) << "a modifier alone";
    EXPECT_EQ(ActionMap::ForPad(PadButton::A), Action::Confirm);
    EXPECT_EQ(ActionMap::ForPad(PadButton::StickDown), Action::Down);
    EXPECT_FALSE(ActionMap::ForPad(PadButton::Guide).has_value());
}

TEST(ActionsTest, TheModifiersHeldAsAKeyGoesDownChooseItsAction)
{
    Input input;
    input.KeyDown(Key::Ctrl);
    input.KeyDown(Key::Shift);
    // Must come after the two modifiers, since the action is chosen from what is held at the
    // moment the key goes down.
    input.KeyDown(Key::Z);
    input.BeginFrame();
    EXPECT_TRUE(input.ActionPressed(Action::Redo));
    EXPECT_FALSE(input.ActionPressed(Action::Undo));
    // The modifiers let go first: the release still ends the redo Z began.
    input.KeyUp(Key::Shift);
    input.KeyUp(Key::Ctrl);
    input.KeyUp(Key::Z);
    input.BeginFrame();
    EXPECT_TRUE(input.ActionReleased(Action::Redo));
    EXPECT_FALSE(input.ActionReleased(Action::Undo));
    // Shift is never let go, so it is still held when Tab goes down in the following frame.
    Press(input, Key::Shift);
    Press(input, Key::Tab);
    EXPECT_TRUE(input.ActionPressed(Action::FocusPrevious));
}

TEST(ActionsTest, AnActionIsHeldUntilTheLastOfItsKeysAndButtonsLetsGo)
{
    Input input;
    Press(input, Key::Right);
    EXPECT_TRUE(input.ActionPressed(Action::Right));
    // Right, D and the pad's right direction all stand for the same action, so three hands now
    // hold it. Pressed is reported only when the action goes from not held to held.
    input.KeyDown(Key::D);
    input.PadButtonDown(PadButton::DpadRight);
    input.BeginFrame();
    EXPECT_FALSE(input.ActionPressed(Action::Right)) << "already held";
    input.KeyUp(Key::Right);
    input.KeyUp(Key::D);
    // Two of the three have let go and the pad button remains, so the action is neither released
    // nor interrupted.
    input.BeginFrame();
    EXPECT_TRUE(input.ActionHeld(Action::Right));
    EXPECT_FALSE(input.ActionReleased(Action::Right));
    input.PadButtonUp(PadButton::DpadRight);
    input.BeginFrame();
    EXPECT_TRUE(input.ActionReleased(Action::Right));
    EXPECT_FALSE(input.ActionHeld(Action::Right));
}

// Both edges must survive in the one frame, otherwise a quick tap would be lost. Held is false
// because the button is already up when the frame begins.
TEST(ActionsTest, APressAndReleaseBetweenTwoFramesIsBothInOne)
{
    Input input;
    input.PadButtonDown(PadButton::B);
    input.PadButtonUp(PadButton::B);
    input.BeginFrame();
    EXPECT_TRUE(input.ActionPressed(Action::Back));
    EXPECT_TRUE(input.ActionReleased(Action::Back));
    EXPECT_FALSE(input.ActionHeld(Action::Back));
}

TEST(ActionsTest, OnePressIsOneAction)
{
    Input input;
    Press(input, Key::Space);
    EXPECT_TRUE(input.TakeAction(Action::Confirm));
    EXPECT_FALSE(input.TakeAction(Action::Confirm)) << "taken once";
    // Taking the action uses up the press for every later reader in the frame, but the key is
    // still down, so held stays true.
    EXPECT_FALSE(input.ActionPressed(Action::Confirm)) << "nobody else sees it pressed";
    EXPECT_TRUE(input.ActionHeld(Action::Confirm));
    // No new key event arrives, so the next frame offers no second press to take.
    input.BeginFrame();
    EXPECT_FALSE(input.TakeAction(Action::Confirm)) << "held is not pressed again";
}

TEST(ActionsTest, AModalLayerWithholdsTheActionsButBackReachesIt)
{
    Input input;
    input.KeyDown(Key::Escape);
    input.KeyUp(Key::Escape);
    input.BeginFrame();
    // Set after the frame began and effective at once for the ordinary queries. Only the modal
    // query still sees the release of the key.
    input.SetWithheld(true);
    EXPECT_FALSE(input.ActionPressed(Action::Back));
    EXPECT_FALSE(input.TakeAction(Action::Back));
    EXPECT_TRUE(input.ModalActionReleased(Action::Back));
}

TEST(ActionsTest, TheLastHandToPressIsTheDevice)
{
    Input input;
    EXPECT_EQ(input.LastDevice(), InputDevice::Pointer);
    Press(input, Key::Tab);
    EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard);
    // The button is down but no frame has begun, so the device does not change in the middle of a
    // frame.
    input.PadButtonDown(PadButton::A);
    EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard) << "as of this frame";
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), InputDevice::Pad);
    // A finger counts as the pointer. The key and the pad button are still held, which shows that
    // the latest press decides, not what is being held.
    input.FingerDown(0, {10, 10});
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), InputDevice::Pointer);
    // Letting go is no new press.
    input.PadButtonUp(PadButton::A);
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), InputDevice::Pointer);
}

TEST(ActionsTest, KeysAndButtonsGoByTheirNames)
{
    // The round trip needs key values that run from 0 without gaps and a different name for each:
    // a shared name would lead back to the wrong key for one of them.
    for (int i = 0; i < KEY_COUNT; ++i)
        EXPECT_EQ(KeyNamed(KeyName(static_cast<Key>(i))), static_cast<Key>(i)) << i;
    EXPECT_EQ(KeyNamed("back"), Key::Escape);
    // An unknown name gives an empty result rather than some default key.
    EXPECT_FALSE(KeyNamed("f2").has_value());
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        EXPECT_EQ(PadButtonNamed(PadButtonName(static_cast<PadButton>(i))), static_cast<PadButton>(i)) << i;
    EXPECT_EQ(PadButtonName(PadButton::LeftShoulder), "leftshoulder");
    EXPECT_EQ(PadButtonName(PadButton::DpadUp), "dpup");
    // The glyph depends on the kind of pad as well as the button, while the names above are the
    // same for every pad.
    EXPECT_EQ(PadButtonGlyph(PadButton::A, PadKind::PlayStation), "\u2715");
    EXPECT_EQ(PadButtonGlyph(PadButton::RightTrigger, PadKind::Nintendo), "ZR");
    EXPECT_EQ(PadButtonGlyph(PadButton::LeftShoulder, PadKind::Xbox), "LB");
}

} // namespace
