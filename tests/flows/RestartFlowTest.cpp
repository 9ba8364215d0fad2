// Restarting a level, and answering dialogs from the keyboard: the restart asks first only once
// pushes were made, and its no leaves the level exactly as it was; R asks the same way; Enter and
// Space press the default button of the dialog on show, whichever screen it is on.
#include "tests/support/FlowFixture.h"

namespace
{

class RestartFlow : public FlowFixture
{
protected:
    RestartFlow()
    {
        // Room to step left without pushing; one push right, then one more, covers the switch.
        WriteLevel(1, "#;#;#;#;#;#;#\n#;;P;R;;r;#\n#;#;#;#;#;#;#\n");
    }
    void SetUp() override
    {
        Seed([](engine::SettingsStore& store) { store.SetString("Tutorial", "False"); });
    }
    nlohmann::json State() { return nlohmann::json::parse(driver->Execute("state")); }
    // Where everything stands and what can be taken back; a restart sets all of it back.
    nlohmann::json Board()
    {
        nlohmann::json state = State();
        return {state["player"], state["crates"], state["pushes"], state["history"]};
    }
    void OpenLevel()
    {
        // No advert comes between the cases.
        Seed([](engine::SettingsStore& store) { store.SetInt("AdsCount", 100); });
        Launch();
        ToLevelSelection();
        Run("tap Level1Button\nwait 0.5");
        ASSERT_EQ(Screen(), 3);
    }
    void Step(const std::string& direction) { Run("key " + direction + "\nwait 1.2"); }
};

TEST_F(RestartFlow, RestartAsksOnlyOncePushesWereMade)
{
    struct Case
    {
        const char* name;
        const char* restart; // the driver command that asks for the restart
        bool push;           // whether a push was made before
    };
    for (const Case c :
         {Case{"button, steps only", "tap ReloadButton", false}, Case{"R, steps only", "key r", false},
          Case{"button, one push", "tap ReloadButton", true}, Case{"R, one push", "key r", true}})
    {
        SCOPED_TRACE(c.name);
        OpenLevel();
        const nlohmann::json start = Board();
        Step("left");
        if (c.push)
        {
            Step("right");
            Step("right");
        }
        ASSERT_EQ(State()["pushes"], c.push ? 1 : 0);
        Run(std::string(c.restart) + "\nwait 0.2");
        EXPECT_EQ(Shown("RestartDialog"), c.push);
        if (c.push)
            Run("tap RestartYesButton\nwait 0.5");
        EXPECT_FALSE(Shown("RestartDialog"));
        EXPECT_EQ(Screen(), 3);
        EXPECT_EQ(Board()[0], start[0]) << "the player is back where the level starts";
        EXPECT_EQ(Board()[1], start[1]);
        EXPECT_EQ(State()["pushes"], 0);
    }
}

TEST_F(RestartFlow, SayingNoOrGoingBackKeepsTheLevelUntouched)
{
    for (const char* keep : {"tap RestartNoButton", "key escape"})
    {
        SCOPED_TRACE(keep);
        OpenLevel();
        Step("right");
        const nlohmann::json before = Board();
        ASSERT_EQ(before[2], 1);
        Run("tap ReloadButton");
        ASSERT_TRUE(Shown("RestartDialog"));
        Run(std::string(keep) + "\nwait 0.5");
        EXPECT_FALSE(Shown("RestartDialog"));
        EXPECT_EQ(Screen(), 3) << "the back key closes the question, it does not leave the level";
        EXPECT_EQ(Board(), before);
        // Play goes on from there: one more push wins.
        Step("right");
        EXPECT_TRUE(Shown("SucceedPanel"));
    }
}

TEST_F(RestartFlow, AWonLevelRestartsWithoutAsking)
{
    OpenLevel();
    Step("right");
    Step("right");
    ASSERT_TRUE(Shown("SucceedPanel"));
    Run("tap SucceedReloadButton\nwait 0.5");
    EXPECT_FALSE(Shown("RestartDialog"));
    EXPECT_FALSE(Shown("SucceedPanel"));
    EXPECT_EQ(State()["pushes"], 0);
}

TEST_F(RestartFlow, EnterAndSpacePressTheDefaultButtonOfTheDialogOnShow)
{
    for (const char* key : {"enter", "space"})
    {
        SCOPED_TRACE(key);
        const std::string press = std::string("key ") + key + "\nwait 0.5";

        // The restart question: yes.
        OpenLevel();
        Step("right");
        Run("key r");
        ASSERT_TRUE(Shown("RestartDialog"));
        Run(press);
        EXPECT_FALSE(Shown("RestartDialog"));
        EXPECT_EQ(State()["pushes"], 0) << "restarted";

        // No dialog: the key does nothing to the level.
        Step("right");
        const nlohmann::json before = Board();
        Run(press);
        EXPECT_EQ(Board(), before);
        EXPECT_EQ(Screen(), 3);

        // The success panel: next level.
        Step("right");
        ASSERT_TRUE(Shown("SucceedPanel"));
        Run(press);
        EXPECT_EQ(State()["level"], 2);

        // Too few stars for the next page: OK.
        Run("key escape");
        ASSERT_EQ(Screen(), 2);
        Run("tap NextButton");
        ASSERT_TRUE(Shown("StarsNeededDialog"));
        Run(press);
        EXPECT_FALSE(Shown("StarsNeededDialog"));
        EXPECT_EQ(Screen(), 2);
    }
}

TEST_F(RestartFlow, EnterAnswersTheTutorialPromptTheAlertAndTheRatePrompt)
{
    // The first-play prompt: yes plays the tutorial.
    Seed([](engine::SettingsStore& store) { store.SetString("Tutorial", "True"); });
    Launch();
    Run("touch 540 1460");
    ASSERT_TRUE(Shown("TutorialDialog"));
    Run("key enter\nwait 0.5");
    EXPECT_EQ(Screen(), 1);

    // The alert of a level that cannot be built: OK goes back to level selection.
    LevelFile::Write(LevelsDir(), 2, "not a level\n");
    Seed([](engine::SettingsStore& store) { store.SetInt("MaxLevel", 2); });
    Launch();
    ToLevelSelection();
    Run("tap Level2Button\nwait 0.5");
    ASSERT_TRUE(Shown("AlertDialog"));
    Run("key enter\nwait 0.5");
    EXPECT_EQ(Screen(), 2);

    // The rate prompt: maybe later, which neither opens the store nor turns the prompt off.
    Launch();
    Run("wait 301\ntouch 540 1460");
    ASSERT_TRUE(Shown("GameRateDialog"));
    Run("key enter\nwait 0.2");
    EXPECT_FALSE(Shown("GameRateDialog"));
    EXPECT_TRUE(Platform().LastOpenedAddress().empty());
    EXPECT_EQ(Screen(), 5);
}

} // namespace
