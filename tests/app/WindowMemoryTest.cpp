// The window's size, place and full screen between runs, in the settings store under keys of their
// own; a damaged or hand-edited entry is never taken for more than it is.
#include "app/session/WindowMemory.h"

#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"

#include <gtest/gtest.h>

namespace
{

// The placement has a negative y, as on a monitor above the main one, and both flags set, so a
// coordinate clamped to zero or a dropped flag would break the final equality.
TEST(WindowMemoryTest, WhatARunKeepsTheNextRecalls)
{
    engine::SettingsStore store;
    EXPECT_FALSE(WindowMemory::Recall(store)) << "no run has kept a window yet";
    const engine::WindowPlacement placement{120, -40, 1280, 720, true, true};
    WindowMemory::Keep(store, placement);
    EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_WIDTH), 1280);
    EXPECT_EQ(store.GetString(SettingsKeys::WINDOW_FULLSCREEN), "True");
    EXPECT_EQ(WindowMemory::Recall(store), placement);
}

// The parts fail separately: without a usable width and height nothing is recalled, a bad x or y
// costs only the position, and unreadable full screen counts as off.
TEST(WindowMemoryTest, WhatCannotBeReadIsLeftOut)
{
    struct Case
    {
        const char* what;
        // Spoils or changes a single entry after a sound placement has been kept.
        std::function<void(engine::SettingsStore&)> write;
        // The last two are compared only when `recalled` is true.
        bool recalled, positioned, fullscreen;
    };
    for (const Case& c :
         {Case{"a size of text", [](auto& s) { s.SetString(SettingsKeys::WINDOW_WIDTH, "wide"); }, false,
               false, false},
          Case{"no height", [](auto& s) { s.SetInt(SettingsKeys::WINDOW_HEIGHT, 0); }, false, false, false},
          Case{"an absurd place", [](auto& s) { s.SetInt(SettingsKeys::WINDOW_X, 2000000000); }, true, false,
               false},
          Case{"a place without its other half", [](auto& s) { s.SetString(SettingsKeys::WINDOW_Y, "x"); },
               true, false, false},
          Case{"full screen in any letter case",
               [](auto& s) { s.SetString(SettingsKeys::WINDOW_FULLSCREEN, " true "); }, true, true, true},
          Case{"full screen unreadable",
               [](auto& s) { s.SetString(SettingsKeys::WINDOW_FULLSCREEN, "maybe"); }, true, true, false}})
    {
        SCOPED_TRACE(c.what);
        engine::SettingsStore store;
        // Each case starts from a new store with a sound, positioned, windowed placement, so any
        // difference in the result comes from the one entry written next.
        WindowMemory::Keep(store, {10, 20, 800, 600, true, false});
        c.write(store);
        const auto recalled = WindowMemory::Recall(store);
        // Fatal, so a mismatch here also ends the cases after it.
        ASSERT_EQ(recalled.has_value(), c.recalled);
        if (recalled)
        {
            EXPECT_EQ(recalled->positioned, c.positioned);
            EXPECT_EQ(recalled->fullscreen, c.fullscreen);
        }
    }
}

} // namespace
