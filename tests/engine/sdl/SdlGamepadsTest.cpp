// Game controllers through SDL's game-controller layer, played with SDL's own virtual controller:
// plugged in and out, its buttons and its stick as the engine's actions.
#include "engine/sdl/SdlGamepads.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace
{

// The stick's far end, 32767. Fractions such as FULL * 3 / 5 are worked out as int, so 98301 does
// not overflow before the division brings it down to 19660.
constexpr Sint16 FULL = SDL_JOYSTICK_AXIS_MAX;

// Changes made to the virtual joystick reach Input through SDL's event queue and
// SdlGamepads::Handle. PlugIn, Unplug, Button and Axis all end in Pump, so a test can check the
// outcome right after the call.
class SdlGamepadsTest : public ::testing::Test
{
protected:
    SdlGamepadsTest()
    {
        // No device of the machine's should join in.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        // The tests open no window, and without this hint SDL drops controller input while the
        // program has no focus. Both hints are set before the subsystem starts.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A constructor cannot use ASSERT, so the outcome is kept and the tests check it first.
        started = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) == 0;
    }
    ~SdlGamepadsTest() override
    {
        // The joystick must be closed while its subsystem is still running.
        Unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
    }

    // A controller of the standard layout, as SDL's virtual joystick makes one.
    void PlugIn(SDL_GameControllerType type = SDL_CONTROLLER_TYPE_XBOXONE)
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Sets one bit for each button, and the next line does so for each axis: with 6 axes, (1
        // << 6) - 1 is 63, six ones. The masks tell SDL which controls this pad really has.
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        // Xbox One's vendor and product, so SDL tells its kind.
        if (type == SDL_CONTROLLER_TYPE_XBOXONE)
        {
            desc.vendor_id = 0x045e;
            desc.product_id = 0x02ea;
        }
        desc.name = "Test pad";
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        // The calls that set virtual buttons and axes need an open joystick, so the test keeps a
        // handle of its own.
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Pump();
    }
    void Unplug()
    {
        // Lets the destructor call this after a test that has already pulled the controller out,
        // or never plugged one in.
        if (!joystick)
            return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(deviceIndex);
        Pump();
    }
    void Button(SDL_GameControllerButton button, bool down)
    {
        // This only stores the new state. SDL_JoystickUpdate, called in Pump, turns it into an
        // event.
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
        Pump();
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        Pump();
    }
    // SDL's events of the moment, handed over, and a frame of input.
    void Pump()
    {
        // The order matters: the update turns the virtual state into events, the loop empties the
        // queue into gamepads, and BeginFrame comes last so that these events belong to the frame
        // the test looks at.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            gamepads.Handle(event);
        input.BeginFrame();
    }

    bool started = false;
    // Declared before gamepads, which takes it at construction; members are initialised in the
    // order of their declaration.
    Input input;
    SdlGamepads gamepads{input};
    SDL_Joystick* joystick = nullptr;
    int deviceIndex = -1;
};

TEST_F(SdlGamepadsTest, AControllerPluggedInAndOutIsHeardAndItsButtonsLetGo)
{
    ASSERT_TRUE(started) << SDL_GetError();
    ASSERT_TRUE(gamepads.Open());
    EXPECT_FALSE(input.Pad().has_value());
    PlugIn();
    EXPECT_EQ(gamepads.Connected(), 1);
    ASSERT_TRUE(input.Pad().has_value());
    EXPECT_EQ(*input.Pad(), PadKind::Xbox);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(input.ActionPressed(Action::Confirm));
    EXPECT_EQ(input.LastDevice(), InputDevice::Pad);
    // A frame without new events: the button is still down, but the press itself is over.
    Pump();
    EXPECT_TRUE(input.ActionHeld(Action::Confirm));
    EXPECT_FALSE(input.ActionPressed(Action::Confirm)) << "a press is one frame's";
    // Pulled out mid-press: nothing stays held.
    Unplug();
    EXPECT_EQ(gamepads.Connected(), 0);
    EXPECT_FALSE(input.Pad().has_value());
    EXPECT_TRUE(input.ActionReleased(Action::Confirm));
    EXPECT_FALSE(input.ActionHeld(Action::Confirm));
    // And plugged in again.
    PlugIn();
    EXPECT_EQ(gamepads.Connected(), 1);
}

TEST_F(SdlGamepadsTest, EachButtonMeansItsAction)
{
    ASSERT_TRUE(started) << SDL_GetError();
    ASSERT_TRUE(gamepads.Open());
    PlugIn();
    struct Case
    {
        SDL_GameControllerButton button;
        Action action;
    };
    for (const Case& c :
         {Case{SDL_CONTROLLER_BUTTON_A, Action::Confirm}, Case{SDL_CONTROLLER_BUTTON_B, Action::Back},
          Case{SDL_CONTROLLER_BUTTON_X, Action::Undo}, Case{SDL_CONTROLLER_BUTTON_Y, Action::Redo},
          Case{SDL_CONTROLLER_BUTTON_START, Action::Options},
          Case{SDL_CONTROLLER_BUTTON_BACK, Action::FocusNext},
          Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Action::Restart},
          Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Action::Hint},
          Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Action::Up},
          Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Action::Down},
          Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Action::Left},
          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Action::Right}})
    {
        // Button runs a frame by itself, so the press and the release are seen one after the other
        // and no row leaves a button down for the next.
        Button(c.button, true);
        EXPECT_TRUE(input.ActionPressed(c.action)) << SDL_GameControllerGetStringForButton(c.button);
        Button(c.button, false);
        EXPECT_TRUE(input.ActionReleased(c.action)) << SDL_GameControllerGetStringForButton(c.button);
    }
}

TEST_F(SdlGamepadsTest, TheStickHoldsAWayPastHalfAndLetsGoUnderAThird)
{
    ASSERT_TRUE(started) << SDL_GetError();
    ASSERT_TRUE(gamepads.Open());
    PlugIn();
    // Out of 32767 the stick goes to 10922, 19660, 13106 and 6553. The third value lies under half
    // but over a third: it would not start a push, yet it keeps one going. The gap stops a stick
    // resting near one limit from flickering between held and released.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, FULL / 3);
    EXPECT_FALSE(input.ActionHeld(Action::Right)) << "a third of the way is not yet a push";
    Axis(SDL_CONTROLLER_AXIS_LEFTX, FULL * 3 / 5);
    EXPECT_TRUE(input.ActionPressed(Action::Right));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, FULL * 2 / 5);
    EXPECT_TRUE(input.ActionHeld(Action::Right)) << "resting near the edge holds on";
    Axis(SDL_CONTROLLER_AXIS_LEFTX, FULL / 5);
    EXPECT_TRUE(input.ActionReleased(Action::Right));
    // Up is the stick's negative y; the triggers turn the pages.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -FULL);
    EXPECT_TRUE(input.ActionPressed(Action::Up));
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, FULL);
    EXPECT_TRUE(input.ActionPressed(Action::PageNext));
}

TEST_F(SdlGamepadsTest, TheStickAndTheDpadHoldOneWayTogether)
{
    ASSERT_TRUE(started) << SDL_GetError();
    ASSERT_TRUE(gamepads.Open());
    PlugIn();
    // Two sources hold Left at once. Letting go of the first must not count as a release; that
    // comes only when the stick returns to the centre as well.
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -FULL);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_TRUE(input.ActionHeld(Action::Left)) << "the stick still holds it";
    EXPECT_FALSE(input.ActionReleased(Action::Left));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_TRUE(input.ActionReleased(Action::Left));
}

} // namespace
