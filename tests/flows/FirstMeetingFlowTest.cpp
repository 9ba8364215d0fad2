// The level screen's first meetings: a card for each new kind of piece, once per kind across
// restarts, closed by a tap or the back key, reopened by "?", and never counted as play.
#include "engine/core/Log.h"
#include "engine/text/Localisation.h"
#include "layouts/GameLanguages.h"
#include "screens/kept/GameRateManager.h"
#include "tests/support/FlowFixture.h"

namespace
{

// Writes small levels, opens them from the main menu and follows the cards by their titles. The
// kinds already met live in the settings store, so they outlast the launch that every OpenLevel
// makes. A test that needs its own level must write it before opening it, and cards have to be
// closed before the level takes moves again.
class FirstMeetingFlow : public FlowFixture
{
protected:
    // Opens the level (a restart when the game ran before), the tutorial prompt answered long ago.
    void OpenLevel(int level = 1)
    {
        // Seeds on the first call only. A later call has to find what the game itself stored:
        // seeding again would write MaxLevel as 2 and hide whether the damaged entry was mended.
        if (!seeded)
            Seed(
                [](engine::SettingsStore& store)
                {
                    // With the tutorial already answered, the touch in the menu leads straight to
                    // the collections. MaxLevel 2 opens the second level for the test that goes on
                    // to it.
                    store.SetString("Tutorial", "False");
                    store.SetInt("MaxLevel", 2);
                });
        seeded = true;
        Launch();
        Run("touch 540 1460\ntap Entry1Button\ntap Level" + std::to_string(level) + "Button\nwait 0.2");
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(Screen(), 3);
    }
    std::string CardTitle() { return Shown("FirstMeetingCard") ? Text("FirstMeetingCardTitle") : "<none>"; }

private:
    bool seeded = false;
};

// One kind of piece: its name for failure messages, the middle row of a level that holds it, the
// English title of its card and the setting that remembers it.
struct MeetingCase
{
    const char* what;
    // Seven cells, to match the two wall rows the test puts around it.
    const char* row;
    const char* title;
    const char* storeKey;
};

class FirstMeetingKinds : public FirstMeetingFlow, public ::testing::WithParamInterface<MeetingCase>
{
};

// Goes through one kind's whole life: the card on first sight, none after a reload or a restart,
// and the card again on request.
TEST_P(FirstMeetingKinds, ACardComesTheFirstTimeOnlyAcrossRestarts)
{
    WriteLevel(1, std::string("#;#;#;#;#;#;#\n") + GetParam().row + "\n#;#;#;#;#;#;#\n");
    OpenLevel();
    EXPECT_EQ(CardTitle(), GetParam().title) << GetParam().what;
    // The kind counts as met as soon as its card is up, before it is closed.
    EXPECT_EQ(Store().GetString(GetParam().storeKey), "True");
    Run("tap FirstMeetingCloseButton");
    EXPECT_EQ(CardTitle(), "<none>");

    Run("tap ReloadButton\nwait 0.2");
    EXPECT_EQ(CardTitle(), "<none>") << "not again on the same run";
    OpenLevel();
    EXPECT_EQ(CardTitle(), "<none>") << "not again after a restart";

    Run("tap HelpButton");
    EXPECT_EQ(CardTitle(), GetParam().title) << "the ? button shows it again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FirstMeetingKinds,
                         ::testing::Values(MeetingCase{"two colours", "#;P;R;r;L;l;#", "Colours",
                                                       "Met_Colours"},
                                           MeetingCase{"ice", "#;P;R;I;I;r;#", "Ice", "Met_Ice"},
                                           MeetingCase{"a hole", "#;P;R;H; ;r;#", "Holes", "Met_Holes"},
                                           MeetingCase{"an arrow", "#;P;R;>; ;r;#", "Arrows", "Met_Arrows"}));

// The kinds met are keys of the game's own that the store knows nothing about: mending a settings
// file with a bad entry drops that entry and keeps them.
TEST_F(FirstMeetingFlow, KindsMetStayMetWhenARestartMendsABadEntryInTheFile)
{
    // One level with all four kinds: two colours of crates, ice, a hole and an arrow.
    WriteLevel(1, "#;#;#;#;#;#;#;#;#\n#;P;R;I;H;>;r; ;#\n#; ;L; ; ; ;l; ;#\n#;#;#;#;#;#;#;#;#\n");
    OpenLevel();
    std::vector<std::string> met;
    // Closes card after card. The limit of 8, twice the number of kinds, ends the loop if a card
    // keeps coming back.
    for (int i = 0; i < 8 && CardTitle() != "<none>"; ++i)
    {
        met.push_back(CardTitle());
        Run("tap FirstMeetingCloseButton");
    }
    ASSERT_EQ(met, (std::vector<std::string>{"Colours", "Ice", "Holes", "Arrows"}));
    // Ends the running game before its settings file is edited, so it is no longer there to write
    // over the edit.
    driver.reset();

    const std::filesystem::path file = DataDir() / "settings.json";
    nlohmann::json saved = nlohmann::json::parse(std::ifstream(file));
    // Puts a word where a number belongs. The file is still valid JSON, so only this one entry is
    // bad.
    saved["values"]["MaxLevel"] = {{"int", "two"}};
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next launch reads it.
    std::ofstream(file, std::ios::trunc) << saved.dump();
    OpenLevel();
    EXPECT_EQ(CardTitle(), "<none>") << "every kind is still met";
    for (const char* key : {"Met_Colours", "Met_Ice", "Met_Holes", "Met_Arrows"})
        EXPECT_EQ(Store().GetString(key), "True") << key;
    EXPECT_EQ(Store().GetInt("MaxLevel"), 2) << "the bad entry was mended from the backup";
}

TEST_F(FirstMeetingFlow, ALevelOfOneColourAndPlainFloorShowsNoCardAndHelpShowsTheGoal)
{
    // No level is written here, so the fixture's own first level is played, with nothing new in
    // it.
    OpenLevel();
    EXPECT_EQ(CardTitle(), "<none>");
    Run("tap HelpButton");
    EXPECT_EQ(CardTitle(), "The goal");
    Run("key escape");
    EXPECT_EQ(CardTitle(), "<none>");
    EXPECT_EQ(Screen(), 3) << "the back key closes the card, the level stays";
    Run("key escape");
    EXPECT_EQ(Screen(), 2);
}

TEST_F(FirstMeetingFlow, SeveralNewKindsComeOneCardAfterAnother)
{
    // Both levels hold ice. Level 1 adds a hole and level 2 an arrow, so the second level must
    // skip the ice card and show only the arrow's.
    WriteLevel(1, "#;#;#;#;#;#;#;#\n#;P;R;I;H;r;#;#\n#;#;#;#;#;#;#;#\n");
    WriteLevel(2, "#;#;#;#;#;#;#\n#;P;R;I;>;r;#\n#;#;#;#;#;#;#\n");
    OpenLevel();
    EXPECT_EQ(CardTitle(), "Ice");
    // Closing one card brings up the next; the button and the back key are each tried once.
    Run("tap FirstMeetingCloseButton");
    EXPECT_EQ(CardTitle(), "Holes");
    Run("key escape");
    EXPECT_EQ(CardTitle(), "<none>");
    EXPECT_EQ(Screen(), 3);

    Run("tap LevelsButton\ntap Level2Button\nwait 0.2");
    EXPECT_EQ(CardTitle(), "Arrows") << "only the kind not met yet";
    Run("tap FirstMeetingCloseButton");
    EXPECT_EQ(CardTitle(), "<none>");
}

TEST_F(FirstMeetingFlow, ACardIsNeitherPlayTimeNorPushes)
{
    WriteLevel(1, "#;#;#;#;#;#;#\n#;P;R;I;r; ;#\n#;#;#;#;#;#;#\n");
    OpenLevel();
    ASSERT_EQ(CardTitle(), "Ice");
    // Read while the card is up, as the mark for both checks of the countdown below.
    const float before = GameRateManager::Instance()->CurrentCountdownValue();
    // A countdown running under the card would lose about 20 seconds here, far more than the one
    // second allowed.
    Run("key right\nkey d\nkey z\nwait 20");
    EXPECT_EQ(Text("PushesText"), "Pushes: 0") << "keys under the card play nothing";
    EXPECT_TRUE(Shown("FirstMeetingCard"));
    EXPECT_GE(GameRateManager::Instance()->CurrentCountdownValue(), before - 1)
        << "at most the second in progress when the card came up";

    // A touch on the pad under the card is a tap on the card: it only puts the card away.
    Run("press PadRightButton\nwait 1\nrelease PadRightButton\nwait 1");
    EXPECT_FALSE(Shown("FirstMeetingCard"));
    EXPECT_EQ(Text("PushesText"), "Pushes: 0");
    Run("wait 5");
    // The 5 seconds just waited must take more than 3 off the countdown; the difference is slack.
    EXPECT_LT(GameRateManager::Instance()->CurrentCountdownValue(), before - 3) << "play time runs again";

    Run("tap HelpButton\nswipe right\nwait 1");
    EXPECT_FALSE(Shown("FirstMeetingCard")) << "a swipe across a card puts it away too";
    EXPECT_EQ(Text("PushesText"), "Pushes: 0");
}

TEST_F(FirstMeetingFlow, EveryTutorialAndCardTextIsThereInEveryLanguage)
{
    Launch();
    engine::Localisation& texts = driver->Runtime().Texts();
    // With the loops below this makes 30 keys: 6 single ones, 16 for the eight tutorial windows
    // and 8 for the four kinds.
    std::vector<std::string> keys = {
        "next",     "tutorial_use_swipes", "tutorial_done_title", "tutorial_done_text", "tutorial_play",
        "meet_hint"};
    for (int i = 0; i < 8; ++i)
        for (const char* part : {"_title", "_text"})
            keys.push_back("tutorial_window" + std::to_string(i) + part);
    // The text keys use the singular "hole" and "arrow", unlike the stored Met_Holes and
    // Met_Arrows.
    for (const char* kind : {"colours", "ice", "hole", "arrow"})
        for (const char* part : {"_title", "_text"})
            keys.push_back(std::string("meet_") + kind + part);
    // Starts before the first lookup, so an error logged for any language or key fails the test at
    // the end.
    engine::LogCapture log;
    for (const std::string& language : GameLanguages::Names())
    {
        // Stops here if the language cannot be set, since the lookups would then not be testing
        // it.
        ASSERT_TRUE(texts.SetCurrentLanguage(language));
        for (const std::string& key : keys)
            EXPECT_FALSE(texts.Lookup(key).empty()) << language << " " << key;
    }
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
