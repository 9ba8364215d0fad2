// The level screen shows the star the pushes so far still earn and warns of the one the next push
// loses; the fewest pushes a level was won with are kept in their own settings key, survive a
// restart of the game, and the success panel says "New best!" only when a finish beats them.
#include "app/session/GameSession.h"
#include "art/Palette.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "screens/controller/GameUI.h"
#include "tests/support/LevelScreen.h"
#include "tests/support/ReplayFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace
{

// Three pushes to the right win; the long way round (right, then back left and on right again)
// takes five.
const std::vector<std::string> CORRIDOR = {"#;#;#;#;#;#;#;#", "#;;;;;;;#", "#;P;L;;;l;;#", "#;#;#;#;#;#;#;#"};
const std::string SHORT_WAY = "r r r";
const std::string LONG_WAY = "r u r r d l u l l d r r r";

class LevelRun
{
public:
    LevelRun(const std::filesystem::path& folder)
    {
        GameSession::Options options;
        options.dataDir = folder / "data";
        options.levelsDir = folder;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        OpenLevelScreen(*session, *runner, 1);
    }

    void Play(const std::string& keys)
    {
        std::istringstream words(keys);
        for (std::string word; words >> word;)
        {
            const engine::Key key = word == "u"   ? engine::Key::Up
                                    : word == "d" ? engine::Key::Down
                                    : word == "l" ? engine::Key::Left
                                                  : engine::Key::Right;
            runner->PressAndReleaseKey(key);
            runner->StepSeconds(0.5);
        }
        runner->StepSeconds(1);
    }

    GameUI& UI() { return *GameUI::Instance(); }
    std::string Token(const std::string& name)
    {
        return session->Runtime().World().Find(name)->Get<engine::LocalisationToken>()->Value();
    }
    bool NewBestShown()
    {
        engine::GameObject* text = session->Runtime().World().Find("NewBestText");
        return text && text->ActiveInHierarchy();
    }
    engine::SettingsStore& Store() { return session->Runtime().Store(); }

private:
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

class LiveStars : public ::testing::Test
{
protected:
    LiveStars()
    {
        folder = std::filesystem::temp_directory_path() / ("crateswitch-stars-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        LevelFile::Write(folder, 1, ReplayFixture::Level(CORRIDOR, 0, -1, "\n", {3, 4, 5}));
    }
    ~LiveStars() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(LiveStars, TheTierTheNextPushLosesIsMarked)
{
    LevelRun run(folder);
    // Pushes so far, the stars they still earn, and whether one more loses a star.
    struct Step
    {
        std::string keys;
        int earned;
        bool atRisk;
    };
    const std::vector<Step> steps = {
        {"", 3, false}, {"r u r r d l", 3, false}, {"u l l d r", 3, true}, {"r", 2, true}};
    for (const Step& step : steps)
    {
        run.Play(step.keys);
        EXPECT_EQ(run.UI().StarsStillEarned(), step.earned) << step.keys;
        EXPECT_EQ(run.UI().NextPushLosesAStar(), step.atRisk) << step.keys;
    }
    // Three stars are lost: their limit fades; two are at risk: their limit warns.
    EXPECT_LT(run.UI().star3Text->TextColor().a, 1.0f);
    const engine::Color warned = run.UI().star2Text->TextColor();
    EXPECT_FLOAT_EQ(warned.r, Art::Palette::WARNING.r);
    EXPECT_FLOAT_EQ(warned.a, 1.0f);
    EXPECT_EQ(run.Token("MovesToken"), "12");
    EXPECT_EQ(run.Token("PushesToken"), "4");
}

TEST_F(LiveStars, BestsAreKeptAcrossRestartsAndOnlyABetterFinishIsNew)
{
    {
        LevelRun first(folder);
        EXPECT_EQ(first.Token("BestToken"), "-");
        first.Play(LONG_WAY);
        ASSERT_TRUE(first.UI().StarsWon());
        EXPECT_TRUE(first.NewBestShown());
        EXPECT_EQ(first.Store().GetInt("Level_1_BestPushes", -1), 5);
        EXPECT_EQ(first.Store().GetInt("Level_1_BestMoves", -1), 13) << "the moves the history counted";
        // The star key keeps its own meaning beside the best.
        EXPECT_EQ(first.Store().GetInt("Level_1_StarCount", -1), 1);
    }
    {
        LevelRun second(folder);
        EXPECT_EQ(second.Token("BestToken"), "5");
        second.Play(SHORT_WAY);
        EXPECT_TRUE(second.NewBestShown());
        EXPECT_EQ(second.Token("BestToken"), "3");
    }
    {
        LevelRun third(folder);
        EXPECT_EQ(third.Token("BestToken"), "3");
        third.Play(LONG_WAY);
        ASSERT_TRUE(third.UI().StarsWon());
        EXPECT_FALSE(third.NewBestShown());
        EXPECT_EQ(third.Store().GetInt("Level_1_BestPushes", -1), 3);
        EXPECT_EQ(third.Store().GetInt("Level_1_BestMoves", -1), 3);
    }
}

} // namespace
