/*
 * Feeds hand-made SDL events to SdlInput and checks what Input makes of them as touches, mouse
 * state and keys, then tries which web addresses SdlPlatform accepts and what it records. Events
 * go straight to Handle, not through SDL's queue, and are read after the next BeginFrame, so the
 * tests alternate the two and that order decides which phase of a touch they see. The fixture sets
 * the view first, because positions pass from window points or fractions through pixels and bars
 * to canvas units.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace
{

// SDL_Event is a union, and motion and button events keep their position in different members, so
// the type decides which one is filled. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL
// made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    }
    else
    {
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
    }
    return event;
}

// Unlike the mouse, a finger's x and y are fractions of the window from 0 to 1. The id can be any
// number; SdlInput gives out small ones of its own.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// A window of 400 x 480 points drawn at twice that in pixels (HiDPI): the canvas is 540 x 960
// pixels wide in the middle of 800 x 960, with bars of 130 pixels (65 points) either side.
class SdlInputTest : public ::testing::Test
{
protected:
    // A canvas unit is half a pixel here, so point (200, 240) is pixel (400, 480) and lands at
    // ((400 - 130) * 2, 480 * 2) = (540, 960).
    SdlInputTest() { sdl.SetView(Letterbox(800, 960, Canvas::PORTRAIT), 2); }

    // Moves input on by one frame, then gives the touch if there is exactly one, and null for none
    // or several. Some tests call it just for the frame, and they fetch the pointer anew after
    // each one.
    const Touch* Only()
    {
        input.BeginFrame();
        return input.TouchCount() == 1 ? &input.GetTouch(0) : nullptr;
    }

    Input input;
    SdlInput sdl{input};
};

TEST_F(SdlInputTest, TheLeftButtonIsFingerZeroInCanvasCoordinates)
{
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 240));
    const Touch* touch = Only();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->fingerId, 0);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    EXPECT_NEAR(touch->position.x, 540, 1e-3);
    EXPECT_NEAR(touch->position.y, 960, 1e-3);
    EXPECT_TRUE(input.MouseButtonPressed());

    // Point 300 is pixel 600, less the bar of 130 is 470, doubled is 940. Point 120 down becomes
    // 480 units.
    sdl.Handle(Mouse(SDL_MOUSEMOTION, 300, 120));
    touch = Only();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Moved);
    EXPECT_NEAR(touch->position.x, (600 - 130) * 2.0f, 1e-3);
    EXPECT_NEAR(touch->position.y, 480, 1e-3);
    EXPECT_NEAR(input.MousePosition().x, 940, 1e-3);

    sdl.Handle(Mouse(SDL_MOUSEBUTTONUP, 300, 120));
    touch = Only();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, PressesInTheBarsAreIgnoredAndDragsIntoThemClamped)
{
    // Point 20 is pixel 40, inside the left bar of 130. The release that follows must not bring up
    // a touch either.
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 20, 240));
    EXPECT_EQ(Only(), nullptr);
    sdl.Handle(Mouse(SDL_MOUSEBUTTONUP, 20, 240));
    EXPECT_EQ(Only(), nullptr);

    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 240));
    Only();
    // The press began on the canvas, so the drag still counts outside it. Point 390 is pixel 780,
    // past the canvas edge at 670, and y is above the window; both are set to the nearest edge,
    // hence the exact comparison.
    sdl.Handle(Mouse(SDL_MOUSEMOTION, 390, -30));
    const Touch* touch = Only();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->position.x, 1080);
    EXPECT_EQ(touch->position.y, 0);
}

TEST_F(SdlInputTest, ACanvasOfTheWindowsShapeHasNoBarsAndReachesEveryCorner)
{
    // The same window with the canvas fitted to its shape: 1080 x 1296 units, and no bars.
    sdl.SetView(Letterbox(800, 960, Canvas::SizeFor(800, 960)), 2);
    struct Case
    {
        float x, y;
        Vec2 canvas;
    };
    // A canvas unit is now 1 / 1.35 pixel: point 399 is pixel 798, times 1.35 is 1077.3, and 479
    // gives 958 * 1.35 = 1293.3.
    for (const Case& c : {Case{0, 0, {0, 0}}, Case{399, 479, {1077.3f, 1293.3f}}, Case{200, 240, {540, 648}}})
    {
        sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.x), static_cast<int>(c.y)));
        const Touch* touch = Only();
        ASSERT_NE(touch, nullptr) << c.x << ", " << c.y;
        EXPECT_NEAR(touch->position.x, c.canvas.x, 0.01);
        EXPECT_NEAR(touch->position.y, c.canvas.y, 0.01);
        sdl.Handle(Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(c.x), static_cast<int>(c.y)));
        // Gives the ended touch its frame, so that it is gone when the next case presses and Only
        // finds a single touch again.
        Only();
    }
}

TEST_F(SdlInputTest, TouchesAreFingersOfTheirOwnAndTheirMouseCopiesAreIgnored)
{
    sdl.Handle(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f));
    // The mouse copy of the first finger, at the same spot. Taken as a press, it would make a
    // third touch.
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 120, SDL_TOUCH_MOUSEID));
    sdl.Handle(Finger(SDL_FINGERDOWN, 7002, 0.75f, 0.5f));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_NEAR(input.GetTouch(0).position.x, 540, 1e-3);
    EXPECT_NEAR(input.GetTouch(0).position.y, 480, 1e-3);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_NEAR(input.GetTouch(1).position.x, (600 - 130) * 2.0f, 1e-3);

    sdl.Handle(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
    // The first frame still shows the lifted finger as ended, and the second drops it. The finger
    // that stays keeps its number 1, though it is now first in the list.
    input.BeginFrame();
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    // The freed number goes to the next finger.
    sdl.Handle(Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.5f));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
}

TEST_F(SdlInputTest, KeysMapToTheGamesKeysOncePerPress)
{
    struct Case
    {
        SDL_Keycode sdl;
        Key key;
    };
    for (const Case& c : {Case{SDLK_ESCAPE, Key::Escape},
                          Case{SDLK_AC_BACK, Key::Escape},
                          Case{SDLK_UP, Key::Up},
                          Case{SDLK_DOWN, Key::Down},
                          Case{SDLK_LEFT, Key::Left},
                          Case{SDLK_RIGHT, Key::Right},
                          Case{SDLK_w, Key::W},
                          Case{SDLK_a, Key::A},
                          Case{SDLK_s, Key::S},
                          Case{SDLK_d, Key::D},
                          Case{SDLK_RETURN, Key::Enter},
                          Case{SDLK_SPACE, Key::Space},
                          Case{SDLK_z, Key::Z},
                          Case{SDLK_r, Key::R},
                          Case{SDLK_y, Key::Y},
                          Case{SDLK_h, Key::H},
                          Case{SDLK_TAB, Key::Tab},
                          Case{SDLK_PAGEUP, Key::PageUp},
                          Case{SDLK_PAGEDOWN, Key::PageDown},
                          Case{SDLK_F1, Key::F1},
                          Case{SDLK_F11, Key::F11},
                          Case{SDLK_LALT, Key::Alt},
                          Case{SDLK_RSHIFT, Key::Shift},
                          Case{SDLK_LCTRL, Key::Ctrl}})
    {
        // Checked with ASSERT because the next line reads the value, which an unmapped key does
        // not have.
        auto mapped = SdlInput::KeyFor(c.sdl);
        ASSERT_TRUE(mapped.has_value()) << c.sdl;
        EXPECT_EQ(*mapped, c.key) << c.sdl;
    }
    EXPECT_FALSE(SdlInput::KeyFor(SDLK_q).has_value());

    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
    // The system repeats a key that is held down. Such an event must not count as a new press, yet
    // the key stays held.
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::Escape));
    EXPECT_TRUE(input.KeyHeld(Key::Escape));
    sdl.Handle(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyReleased(Key::Escape));
}

TEST_F(SdlInputTest, LettingGoOfEverythingEndsFingersAndKeys)
{
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 240));
    sdl.Handle(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    // The finger moves after its press so that its last place differs from its first: 0.75 of 960
    // is pixel 720, or 1440 units.
    sdl.Handle(Finger(SDL_FINGERMOTION, 9, 0.5f, 0.75f));
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    input.BeginFrame();
    // The ends it brings about last one frame like ordinary ones: ended in the next, gone in the
    // one after.
    sdl.ReleaseAll();
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    // A finger lets go where it last was.
    EXPECT_NEAR(input.GetTouch(1).position.y, 1440, 1e-3);
    EXPECT_TRUE(input.KeyReleased(Key::Left));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(SdlPlatformTest, OpensOnlyPlainWebAddresses)
{
    for (const char* good : {"https://example.com/app?id=crate.switch", "http://example.org"})
        EXPECT_TRUE(SdlPlatform::IsOpenableAddress(good)) << good;
    // The rows fail for different reasons: no host, another scheme or none, something before the
    // scheme, or a space or control character inside. The one in capitals also holds a space, so
    // it does not show whether capitals alone would pass.
    for (const char* bad :
         {"", "https://", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)", "example.com",
          "https://example.com/a b", "https://example.com/\n--help", "https://exa\tmple.com",
          "-https://x.org", "HTTPS://EXAMPLE.COM x", "https://example.com/\x7f"})
        EXPECT_FALSE(SdlPlatform::IsOpenableAddress(bad)) << bad;
}

TEST(SdlPlatformTest, RecordsWhatTheGameAskedForEvenWhenRefused)
{
    // Set up before the platform is used, so the refusal is caught and can be checked.
    LogCapture log;
    SdlPlatform platform;
    platform.OpenAddress("file:///etc/passwd");
    EXPECT_TRUE(log.HasError("Refused to open")) << log.Errors();
    // The address is recorded although it was refused, so this value does not show that anything
    // was opened.
    EXPECT_EQ(platform.LastOpenedAddress(), "file:///etc/passwd");
    // Quit only notes the request and returns; ending is left to whoever asks QuitRequested.
    platform.Quit();
    EXPECT_TRUE(platform.QuitRequested());
    EXPECT_EQ(platform.PlatformName(), "Desktop");
}

} // namespace
