// Choosing a language in the options changes every text at once, on every screen, and is kept
// for the next run.
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "tests/support/FlowFixture.h"

namespace
{

// Switches languages through the dropdown of the options and reads the texts back screen by
// screen, including after another launch. The dropdown's order matters, because the driver chooses
// an entry by its index from 0. Missing texts are caught in two ways, by errors in the log and by
// braces left in what is shown.
class LanguageFlow : public FlowFixture
{
};

TEST_F(LanguageFlow, TheListNamesEachLanguageInItsOwnWordsInTheGameOrder)
{
    Launch();
    engine::GameObject* object = driver->Runtime().World().Find("LanguageDropdown");
    ASSERT_TRUE(object);
    EXPECT_EQ(
        object->Get<engine::Dropdown>()->Options(),
        (std::vector<std::string>{"English", "Deutsch", "Français", "Español", "Português", "Русский"}));
    EXPECT_EQ(Text("LanguageDropdown"), "English");
}

TEST_F(LanguageFlow, ChoosingALanguageUpdatesTheTextsAndIsKept)
{
    Launch();
    EXPECT_EQ(Text("PlayHintText"), "Tap anywhere to play");
    // Entry 2 is the third of the list, Français.
    Run("tap OptionsButton\nchoose LanguageDropdown 2");
    EXPECT_EQ(Text("LanguageDropdown"), "Français");
    // This title reads the same in English and French, so only the lines after it show the change.
    EXPECT_EQ(Text("OptionsPanelTitle"), "Options");
    EXPECT_EQ(Text("LanguageLabel"), "Langue");
    EXPECT_EQ(Text("PlayHintText"), "Touchez l’écran pour jouer");
    EXPECT_EQ(Text("OptionsDoneButton"), "Terminé");
    // The store keeps the English name of the language, not the name shown in the list.
    EXPECT_EQ(Store().GetString("Language"), "French");

    Run("tap OptionsDoneButton");
    ToLevelSelection();
    EXPECT_EQ(Text("SubtitleText"), "Choisissez un niveau");
    Run("tap Level1Button");
    EXPECT_EQ(Text("LevelTitleText"), "Niveau 1");
    EXPECT_EQ(Text("PushesText"), "Poussées : 0");

    Launch();
    EXPECT_EQ(Text("PlayHintText"), "Touchez l’écran pour jouer");
    EXPECT_EQ(Text("LanguageDropdown"), "Français");
}

TEST_F(LanguageFlow, EveryLanguageHasEveryTextOfEveryScreen)
{
    // Covers entries 0 to 5, the six languages of the list; a seventh needs a higher limit here.
    for (int language = 0; language < 6; ++language)
    {
        Launch();
        // The previous round's language is still stored at this point, so every round makes its
        // own choice, English included.
        Run("tap OptionsButton\nchoose LanguageDropdown " + std::to_string(language) +
            "\ntap OptionsDoneButton");
        // A new capture for each round, begun after the choice, ties logged errors to the language
        // named in the failure.
        engine::LogCapture log;
        // Looks through the shown widgets only. A brace left in a text means a placeholder that
        // was never filled in.
        auto check = [&](const char* screen)
        {
            for (const auto& line : driver->Dump())
            {
                if (!line["shown"].get<bool>())
                    continue;
                EXPECT_EQ(line["text"].get<std::string>().find('{'), std::string::npos)
                    << screen << " " << line["name"] << ": " << line["text"];
            }
        };
        check("main menu");
        ToLevelSelection();
        check("level selection");
        // No stars have been won yet, so turning the page brings up the dialog, whose texts are
        // then checked too.
        Run("tap NextButton");
        ASSERT_TRUE(Shown("StarsNeededDialog"));
        check("stars needed");
        Run("tap Level1Button");
        check("level");
        EXPECT_EQ(log.Errors(), "") << "language " << language;
    }
}

} // namespace
