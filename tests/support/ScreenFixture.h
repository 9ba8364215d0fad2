#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/GameManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// A runtime of its own with a game manager kept across screen loads, and a way to lay out a small
// screen of the test's making and start it, on the fixed clock.
class ScreenFixture : public ::testing::Test
{
protected:
    // The game manager, its progress read from the store as it starts. The stars are those of
    // the first levels, three each, since the total always matches the levels' best stars.
    GameManager& StartManager(int levelCount = 48, int maxLevel = 1, int stars = 0)
    {
        Store().SetInt("MaxLevel", maxLevel);
        Store().SetInt("StarCollected", stars);
        for (int level = 1; stars > 0; ++level, stars -= 3)
            Store().SetInt("Level_" + std::to_string(level) + "_StarCount", std::min(stars, 3));
        engine::GameObject& object = runtime.World().Create("GameManager");
        GameManager& manager = object.Add<GameManager>();
        manager.levelCount = levelCount;
        manager.languages = {"English", "German", "French"};
        runtime.World().KeepAcrossLoads(object);
        runner.Step();
        return manager;
    }

    // Builds `layout` as screen `index` named `name` and runs its first frame.
    void Show(const std::function<void(engine::Scene&)>& layout, const std::string& name = "Screen",
              int index = 5)
    {
        runtime.Scenes().Register(index, name, layout);
        runtime.Scenes().LoadNow(index);
        runner.Step();
    }

    engine::SettingsStore& Store() { return runtime.Store(); }

    engine::Runtime runtime;
    engine::HeadlessRunner runner{runtime};
};
