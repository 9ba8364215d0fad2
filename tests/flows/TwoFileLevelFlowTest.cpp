// Levels in the two-file form, played through the whole game and through the replay command: they
// play exactly as the same board in the single-file form, and a file that is missing is told.
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/sdl/render/Screenshot.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FlowFixture.h"
#include "tests/support/GameBinary.h"

#include <SDL.h>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace
{

// One board in both forms. Ice carries the red crate onto its switch; the blue one is pushed
// along the bottom row past the hole's row.
const std::vector<std::string> ROWS = {"#;#;#;#;#;#;#;#", "#;P;R;.;I;I;r;#", "#;.;#;H;#;.;.;#",
                                       "#;.;L;.;.;l;.;#", "#;#;#;#;#;#;#;#"};
// On ROWS, counting columns from 0, "rr" pushes the red crate over the floor cell and onto the
// ice, which carries it to its switch in column 6. "lldd" walks round to the bottom row, "r"
// pushes the blue crate once, "z" takes that back, and "rrr" pushes it from column 2 to its switch
// in column 5. That makes 2 + 3 = 5 pushes, the undone one not counted.
constexpr const char* SOLUTION = "rrllddrzrrr";

// Ten lines from brace to brace, so the board begins on the eleventh. The values have to match
// INFO, or the two forms would differ in stars or framing for a reason other than their format.
constexpr const char* HEADER =
    "{\n\"star3\": 3,\n\"star2\": 5,\n\"star1\": 9,\n\"cameraSize\": 6,\n\"cameraHorizontal\": "
    "4,\n\"cameraVertical\": 0,\n\"startPositionX\": 0,\n\"startPositionY\": 3\n}\n";

// The board in the single-file form under `header`, which says what the two-file form's info says.
std::string SingleFile(const std::vector<std::string>& rows, const std::string& header = HEADER)
{
    std::string text = header;
    for (std::string row : rows)
    {
        // The single-file form keeps every cell, so a cell needs no placeholder there.
        std::replace(row.begin(), row.end(), '.', ' ');
        text += row + "\n";
    }
    return text;
}

// This form leaves out cameraVertical, which HEADER gives as 0; the comparisons below rely on both
// coming to the same thing.
constexpr const char* INFO = R"({"star3": 3, "star2": 5, "star1": 9, "cameraSize": 6,
"cameraHorizontal": 4, "startPositionX": 0, "startPositionY": 3})";

// Keeps a tree of two-file levels below the fixture's own levels folder, so that one test can have
// both forms of a level on disk and start the game on either: Launch() for the single-file form,
// LaunchTwoFile() for the other.
class TwoFileLevelFlow : public FlowFixture
{
protected:
    TwoFileLevelFlow()
    {
        std::filesystem::create_directories(TwoFileDir() / "Level");
        std::filesystem::create_directories(TwoFileDir() / "LevelInfo");
        // Every level starts as a board that one push to the right solves, and one push is within
        // star3, so winning it earns three stars. A test overwrites just the levels it is about.
        for (int level = 1; level <= LEVEL_COUNT; ++level)
            WriteTwoFile(level, INFO, {"#;#;#;#;#", "#;P;R;r;#", "#;#;#;#;#"});
    }
    ~TwoFileLevelFlow() override { std::filesystem::remove_all(TwoFileDir()); }

    std::filesystem::path TwoFileDir() const { return LevelsDir() / "twofile"; }
    void WriteTwoFile(int level, const std::string& info, const std::vector<std::string>& rows) const
    {
        const std::string name = "level_" + std::to_string(level);
        // The constructor has already written an info file for the level, so the old one goes
        // first: with an empty `info` nothing replaces it, and the level is left with a map alone.
        std::filesystem::remove(TwoFileDir() / "LevelInfo" / (name + ".json"));
        if (!info.empty())
            std::ofstream(TwoFileDir() / "LevelInfo" / (name + ".json")) << info;
        std::ofstream map(TwoFileDir() / "Level" / (name + ".txt"));
        for (const auto& row : rows)
            map << row << "\n";
    }
    Driver& LaunchTwoFile(bool paintArt = false)
    {
        // The old driver has to be gone before the next is built; assigning straight over it would
        // keep both alive for a moment.
        driver.reset();
        Driver::Options options;
        options.dataDir = DataDir();
        options.levelsDir = TwoFileDir();
        options.twoFileLevels = true;
        options.paintArt = paintArt;
        driver = std::make_unique<Driver>(options);
        return *driver;
    }
    nlohmann::json State() { return nlohmann::json::parse(driver->Execute("state")); }
};

TEST_F(TwoFileLevelFlow, ATwoFileLevelReplaysToTheSameReportAsItsSingleFileTwin)
{
    WriteTwoFile(2, INFO, ROWS);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the replay below reads it.
    std::ofstream(LevelsDir() / "level_2.txt") << SingleFile(ROWS);
    const std::string moves = std::string(" --moves ") + SOLUTION;
    const auto [twoFile, twoFileStatus] =
        GameBinary::Run("replay --level 2 --two-file --levels-dir '" + TwoFileDir().string() + "'" + moves);
    const auto [singleFile, singleFileStatus] =
        GameBinary::Run("replay --level 2 --levels-dir '" + LevelsDir().string() + "'" + moves);
    ASSERT_EQ(twoFileStatus, 0) << twoFile;
    ASSERT_EQ(singleFileStatus, 0) << singleFile;
    // The reports are compared as text, which is why both twins are level 2. Equal reports could
    // still be equally wrong, so the checks below hold one to the traced result: 5 pushes are over
    // star3 (3) but within star2 (5), hence 2 stars.
    EXPECT_EQ(twoFile, singleFile);
    const auto report = nlohmann::json::parse(twoFile);
    EXPECT_EQ(report["completed"], true);
    EXPECT_EQ(report["pushes"], 5);
    EXPECT_EQ(report["stars"], 2);
    EXPECT_EQ(report["crates"].size(), 2u);
    EXPECT_EQ(report["holes"].size(), 1u);
}

TEST_F(TwoFileLevelFlow, TheReplayCommandNamesTheFileItCouldNotLoad)
{
    WriteTwoFile(3, "", {"#;P;#"});
    const auto [missing, missingStatus] =
        GameBinary::Run("replay --level 3 --two-file --levels-dir '" + TwoFileDir().string() + "' --moves r");
    EXPECT_EQ(missingStatus, 2);
    EXPECT_NE(missing.find("Could not load level info"), std::string::npos) << missing;
    const auto [alone, aloneStatus] = GameBinary::Run("replay --level 3 --two-file --moves r");
    EXPECT_EQ(aloneStatus, 2);
    EXPECT_NE(alone.find("--two-file needs --levels-dir"), std::string::npos) << alone;
}

TEST_F(TwoFileLevelFlow, ALevelChosenOnTheLevelScreenPlaysAndTheNextOneFollows)
{
    Seed([](engine::SettingsStore& store) { store.SetInt("MaxLevel", 4); });
    LaunchTwoFile();
    ToLevelSelection();
    Run("tap Level4Button");
    EXPECT_EQ(State()["level"], 4);
    EXPECT_EQ(Text("LevelTitleText"), "Level 4");
    EXPECT_EQ(Text("Star1Text"), "9");
    WinLevel();
    EXPECT_EQ(Store().GetInt("Level_4_StarCount"), 3);
    Run("tap NextButton");
    EXPECT_EQ(State()["level"], 5);
    EXPECT_EQ(Text("LevelTitleText"), "Level 5");
    Run("tap UndoButton\ntap ReloadButton");
    EXPECT_EQ(State()["level"], 5);
}

// The pixels of the screen on show, drawn as the desktop edition would draw it.
std::vector<std::uint8_t> Pixels(engine::Runtime& runtime)
{
    std::string error;
    SDL_Surface* surface = engine::Screenshot::Render(runtime, 270, 480, error);
    // EXPECT and not ASSERT, because an ASSERT needs a function that returns void. A failure
    // therefore comes back as an empty vector, and callers have to check for it: two empty
    // pictures would compare equal.
    EXPECT_NE(surface, nullptr) << error;
    if (!surface)
        return {};
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // The pitch is the bytes in one row, padding included, and is widened before the
    // multiplication. The copy has to be made before the surface is freed.
    std::vector<std::uint8_t> pixels(bytes, bytes + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h);
    SDL_FreeSurface(surface);
    return pixels;
}

TEST_F(TwoFileLevelFlow, BothFormsOfABoardWithIceLookTheSame)
{
    // The ice lies as a two-by-two block, a vertical pair and a cell with no ice beside it, so
    // cells with different neighbours are compared.
    const std::vector<std::string> rows = {"#;#;#;#;#;#;#;#", "#;P;R;.;I;I;r;#", "#;I;#;H;I;I;.;#",
                                           "#;I;L;I;.;l;.;#", "#;#;#;#;#;#;#;#"};
    WriteTwoFile(1, INFO, rows);
    std::ofstream(LevelsDir() / "level_1.txt") << SingleFile(rows);
    // A player who has met these pieces before: no card comes over either board.
    Seed(
        [](engine::SettingsStore& store)
        {
            for (const char* key : {"Met_Colours", "Met_Ice", "Met_Holes", "Met_Arrows"})
                store.SetString(key, "True");
        });
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\nwait 0.5");
    // Copied out now, since LaunchTwoFile() destroys this driver.
    const auto single = Pixels(driver->Runtime());
    LaunchTwoFile(true);
    ToLevelSelection();
    Run("tap Level1Button\nwait 0.5");
    EXPECT_EQ(State()["level"], 1);
    const auto twoFile = Pixels(driver->Runtime());
    ASSERT_FALSE(single.empty());
    EXPECT_TRUE(single == twoFile) << "the joined ice and everything around it draw alike";
}

// With swipes the board is drawn larger in the room the pad leaves; the two-file form gives no
// board size, so its walls tell it, and both forms come out framed alike.
TEST_F(TwoFileLevelFlow, WithSwipesBothFormsAreFramedAlikeInThePadsRoom)
{
    // Tall and narrow, so that it has room to grow.
    std::vector<std::string> rows = {"#;#;#;#;#", "#;P;R;r;#"};
    rows.insert(rows.end(), 7, "#;.;.;.;#");
    rows.push_back("#;#;#;#;#");
    WriteTwoFile(1,
                 R"({"star3": 1, "star2": 2, "star1": 3, "cameraSize": 9.8, "cameraHorizontal": 2.5,
"startPositionX": 0, "startPositionY": 4})",
                 rows);
    // The header is the first ten lines.
    std::ofstream(LevelsDir() / "level_1.txt")
        << SingleFile(rows, "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": 9.8,\n"
                            "\"cameraHorizontal\": 2.5,\n\"cameraVertical\": 0,\n\"startPositionX\": 0,\n"
                            "\"startPositionY\": 4\n}\n");
    // Each call is a whole run: seed, launch, open level 1, then return the size of one board unit
    // in pixels together with the screen. Exactly one of the two controls is on in each run.
    auto open = [&](bool twoFile, bool swipes)
    {
        Seed(
            [&](engine::SettingsStore& store)
            {
                store.SetString("Tutorial", "False");
                store.SetString("SwipeControl", swipes ? "True" : "False");
                store.SetString("OnscreenControl", swipes ? "False" : "True");
                for (const char* key : {"Met_Colours", "Met_Ice", "Met_Holes", "Met_Arrows"})
                    store.SetString(key, "True");
            });
        if (twoFile)
            LaunchTwoFile(true);
        else
            Launch();
        ToLevelSelection();
        Run("tap Level1Button\nwait 0.5");
        const auto* camera = driver->Runtime().World().Find("Main Camera")->Get<engine::Camera>();
        const float cell =
            engine::CameraView::Of(*camera, driver->Runtime().Ui().CanvasSize()).PixelsPerUnit();
        return std::pair{cell, Pixels(driver->Runtime())};
    };
    // The run with the pad only supplies the size that the swipe runs have to exceed, so its
    // pixels are dropped.
    const float padCell = open(true, false).first;
    const auto [single, singlePixels] = open(false, true);
    const auto [twoFile, twoFilePixels] = open(true, true);
    EXPECT_GT(twoFile, padCell) << "drawn larger than with the pad";
    EXPECT_FLOAT_EQ(twoFile, single);
    ASSERT_FALSE(singlePixels.empty());
    EXPECT_TRUE(singlePixels == twoFilePixels) << "the same board in the same place";
}

TEST_F(TwoFileLevelFlow, AMissingFileIsToldInTheAlertDialog)
{
    WriteTwoFile(1, "", {"#;P;#"});
    LaunchTwoFile();
    ToLevelSelection();
    Run("tap Level1Button\nwait 0.1");
    EXPECT_TRUE(Shown("AlertDialog"));
    EXPECT_NE(Text("AlertText").find("could not be loaded"), std::string::npos) << Text("AlertText");
    Run("tap AlertOkButton");
    EXPECT_EQ(Screen(), 2) << "OK goes back to choosing a level, not to an empty board";
}

} // namespace
