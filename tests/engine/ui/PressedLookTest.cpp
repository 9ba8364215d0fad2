// A held button sinks, with everything drawn on it; one without a pressed picture of its own is
// shaded darker too; a button not held, or not answering, is drawn where it stands.
#include "engine/ui/PressedLook.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"

#include <gtest/gtest.h>
#include <memory>

using namespace engine;

namespace
{

// Each call makes a new Picture holding nothing but its name, so two results are different objects
// even when the names are equal.
PictureRef Named(const std::string& name)
{
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    return picture;
}

struct Case
{
    // Serves as the failure message and, stripped to letters and digits, as the test's name, so
    // two cases must still differ once stripped.
    const char* what;
    bool ownPressedPicture;
    bool held;
    bool interactable;
    // Expected sinks of the button itself and of the icon that is its child. They part only for a
    // held painted button, which stays at 0 while its icon moves by SINK.
    float buttonSink, iconSink;
    bool shaded;
};

class PressedLookTest : public ::testing::TestWithParam<Case>
{
protected:
    Runtime runtime;
};

TEST_P(PressedLookTest, SinksAndShadesOnlyAHeldAnsweringButton)
{
    const Case& c = GetParam();
    Scene& world = runtime.World();
    auto& button = world.Create("Button").Add<Button>();
    button.normalPicture = Named("face");
    // A button without a pressed picture of its own gets the very same pointer twice, not a null
    // one.
    button.pressedPicture = c.ownPressedPicture ? Named("face_pressed") : button.normalPicture;
    button.SetInteractable(c.interactable);
    auto& icon = world.Create("Icon", &button.Object()).Add<Image>(Named("icon"));
    // The press comes after SetInteractable, so the last case presses a button that has already
    // stopped answering.
    if (c.held)
        button.PointerDown();

    EXPECT_EQ(PressedLook::SinkOf(button), c.buttonSink) << c.what;
    EXPECT_EQ(PressedLook::SinkOf(icon), c.iconSink) << c.what;
    // The shade is asked for only when a held button is found. Red starts at 1, so any darkening
    // shows as r below 1, and the opacity of 0.85 would betray a shade that resets it to 1.
    const Color tint = PressedLook::HeldButtonAt(button) ? PressedLook::ShadeOf(button, {1, 1, 1, 0.85f})
                                                         : Color{1, 1, 1, 0.85f};
    EXPECT_EQ(tint.r < 1, c.shaded) << c.what;
    EXPECT_EQ(tint.a, 0.85f) << c.what << ": shading keeps the opacity";
}

constexpr float S = PressedLook::SINK;
INSTANTIATE_TEST_SUITE_P(Buttons, PressedLookTest,
                         ::testing::Values(Case{"a pad button at rest", false, false, true, 0, 0, false},
                                           Case{"a held pad button", false, true, true, S, S, true},
                                           Case{"a held painted button", true, true, true, 0, S, false},
                                           Case{"a painted button at rest", true, false, true, 0, 0, false},
                                           Case{"a held button that does not answer", false, true, false, 0,
                                                0, false}),
                         [](const auto& info)
                         {
                             // GoogleTest takes no spaces in a parameter name, so "a held pad
                             // button" becomes "aheldpadbutton".
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

} // namespace
