#pragma once

#include "app/session/Driver.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "level/LevelCatalog.h"
#include "tests/support/LevelFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

// A whole game run headless through the driver, as a player would play it: a settings folder and
// a levels folder of the test's own (as many one-push levels as the game ships, so the flows never
// depend on the shipped ones), and helpers that read the screen the way the driver's dump shows it.
class FlowFixture : public ::testing::Test
{
protected:
    static constexpr int LEVEL_COUNT = TileTool::Data::LEVEL_COUNT;
    static constexpr int PAGE_COUNT = TileTool::Data::PAGE_COUNT;

    // "n / most", as the star counter and the page indicator write a count.
    static std::string OutOf(int n, int most) { return std::to_string(n) + " / " + std::to_string(most); }

    // The page the rate prompt's yes answer opens in these runs: the shipped editions have none, and
    // without one the prompt never asks.
    static constexpr const char* TEST_STORE_PAGE = "https://store.example/crate-switch";

    FlowFixture()
    {
        ::setenv("CRATESWITCH_PLAY_STORE_URL", TEST_STORE_PAGE, 1);
        root = std::filesystem::temp_directory_path() /
               ("crateswitch-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(DataDir());
        std::filesystem::create_directories(LevelsDir());
        for (int level = 1; level <= LEVEL_COUNT; ++level)
            WriteLevel(level, "#;#;#;#;#\n#;P;R;r;#\n#;#;#;#;#\n");
    }
    ~FlowFixture() override
    {
        driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path DataDir() const { return root / "data"; }
    std::filesystem::path LevelsDir() const { return root / "levels"; }

    // A level of the given rows under a header with thresholds 1 / 2 / 3 pushes.
    void WriteLevel(int level, const std::string& rows) const
    {
        const LevelHeader header{.star3 = 1,
                                 .star2 = 2,
                                 .star1 = 3,
                                 .cameraSize = 5,
                                 .cameraHorizontal = 2.5,
                                 .cameraVertical = 1.5,
                                 .startPositionX = 0,
                                 .startPositionY = 2};
        LevelFile::Write(LevelsDir(), level, LevelFile::Header(header) + rows);
    }

    // Settings a player's earlier runs left behind, written before the game starts.
    void Seed(const std::function<void(engine::SettingsStore&)>& write) const
    {
        engine::SettingsStore store(DataDir() / "settings.json");
        write(store);
    }

    // Starts the game (again, when it ran before: a restart of the app on the same data).
    Driver& Launch()
    {
        driver.reset();
        Driver::Options options;
        options.dataDir = DataDir();
        options.levelsDir = LevelsDir();
        driver = std::make_unique<Driver>(options);
        return *driver;
    }

    // Runs driver commands, one a line; fails the test on any error line.
    std::string Run(const std::string& commands)
    {
        std::string output;
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);)
        {
            std::string answer = driver->Execute(line);
            EXPECT_EQ(answer.find("error: "), std::string::npos) << line << " -> " << answer;
            output += answer;
        }
        return output;
    }

    bool Shown(const std::string& name) const { return driver->ShownWidget(name) != nullptr; }
    // The widget's line in the dump, or null when the screen has no such widget.
    nlohmann::ordered_json Widget(const std::string& name) const
    {
        for (auto& line : driver->Dump())
            if (line["name"] == name)
                return line;
        return nullptr;
    }
    std::string Text(const std::string& name) const
    {
        auto line = Widget(name);
        return line.is_null() ? "<none: " + name + ">" : line["text"].get<std::string>();
    }
    bool Interactable(const std::string& name) const
    {
        auto line = Widget(name);
        return !line.is_null() && line["interactable"].get<bool>();
    }
    int Screen() { return driver->Runtime().Scenes().CurrentIndex(); }
    engine::SettingsStore& Store() { return driver->Runtime().Store(); }
    engine::Platform& Platform() { return driver->Runtime().GetPlatform(); }

    // A touch on the main menu off its widgets (on the strip of board along the bottom), in any shape.
    void TouchTheMenu()
    {
        const engine::Vec2 canvas = driver->Runtime().Ui().CanvasSize();
        Run("touch " + std::to_string(canvas.x / 2) + " " + std::to_string(canvas.y - 100));
    }
    // From a fresh main menu past the tutorial prompt to level selection.
    // From the menu through the collections (our levels come first) to level selection.
    void ToLevelSelection()
    {
        ToCollections();
        Run("tap Entry1Button");
        ASSERT_EQ(Screen(), 2);
    }
    void ToCollections()
    {
        TouchTheMenu();
        if (Shown("TutorialDialog"))
            Run("tap TutorialNoButton");
        ASSERT_EQ(Screen(), 5);
    }
    // Wins the level on show with its one push, whatever the control scheme.
    void WinLevel(bool swipes = false)
    {
        if (swipes)
            Run("swipe right\nwait 1");
        else
            Run("press PadRightButton\nwait 0.1\nrelease PadRightButton\nwait 1");
        ASSERT_TRUE(Shown("SucceedPanel"));
    }

    std::unique_ptr<Driver> driver;

private:
    static inline int counter = 0;
    std::filesystem::path root;
};
