// The desktop command end to end, without a display: SDL's offscreen driver stands in for one
// when asked for (drawing in software, so no GL driver lingers at exit for the leak checker);
// without it and without a display the command says so and fails cleanly.
#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace
{

// RunDesktop puts these assignments after the `-u` options of its `env` line, so they take effect
// once the inherited SDL_VIDEODRIVER is removed.
const std::string OFFSCREEN =
    "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0";

// What one run left behind. Output and errors are kept apart so that a test can count the lines of
// the error text alone.
struct Outcome
{
    // Stays -1 unless the run ended with an exit status of its own; no test expects that value.
    int status = -1;
    std::string out, err;
};

// A file that cannot be opened gives an empty string, so it shows up as a failed expectation on
// the text rather than as an exception.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game through the shell and waits for it, so both files are complete by the time they
// are read. Both display variables are unset, which makes the outcome the same on a desktop and on
// a build machine; `environment` then adds what the test wants.
Outcome RunDesktop(const std::string& environment, const std::string& arguments)
{
    // Named after the test: ctest runs tests side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto folder = std::filesystem::path(::testing::TempDir());
    const auto out = folder / ("crateswitch-" + name + ".out"),
               err = folder / ("crateswitch-" + name + ".err");
    // The paths are quoted so that spaces in them survive the shell, while `arguments` is left
    // bare so that the shell splits it into separate options.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment + " '" +
                                CRATESWITCH_BINARY + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS means something only after a normal exit, hence the check first. A crash gives
    // either -1 or the shell's 128 plus the signal number, such as 139, and so cannot pass for the
    // statuses 0, 1 and 2 expected here.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

class DesktopCommandTest : public ::testing::Test
{
protected:
    // `data` is declared further down but, as a member, is initialised before this body runs.
    DesktopCommandTest() { std::filesystem::create_directories(data); }
    // Starts with a space so that it can be appended straight to other options.
    std::string DataDir() const { return " --data-dir '" + data.string() + "'"; }

    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("crateswitch-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(DesktopCommandTest, PresentsTheFramesAskedForAndReportsTheFirst)
{
    Outcome run = RunDesktop(OFFSCREEN, "--exit-after-frames 5" + DataDir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("5 frames presented, the first "), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
}

// Status 1 sets this failure apart from a bad option, which gives 2.
TEST_F(DesktopCommandTest, WithoutADisplayItSaysSoInOneLine)
{
    Outcome run = RunDesktop("", "--exit-after-frames 1" + DataDir());
    EXPECT_EQ(run.status, 1);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // error text begins with the phrase.
    EXPECT_EQ(run.err.rfind("crateswitch: cannot open a window: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("try 'crateswitch drive' for the headless game"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(DesktopCommandTest, BadOptionsAreOneLineAndStatusTwo)
{
    // A count of zero, an option that is not taken, and two options without their value. The
    // offscreen driver is given so that a missing display cannot be the cause of the failure.
    for (const char* arguments : {"--exit-after-frames 0", "--frames 3", "--exit-after-frames", "--data-dir"})
    {
        Outcome run = RunDesktop(OFFSCREEN, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << ": " << run.err;
    }
}

// The offscreen driver's one display is 1024 x 768.
TEST_F(DesktopCommandTest, TheWindowOpensAsTheLastRunLeftItAndStaysOnADisplay)
{
    {
        // The inner scope ends this store before the game opens the same file.
        engine::SettingsStore store(data / "settings.json");
        store.SetInt(SettingsKeys::WINDOW_WIDTH, 700);
        store.SetInt(SettingsKeys::WINDOW_HEIGHT, 500);
        // Where a monitor since unplugged was.
        store.SetInt(SettingsKeys::WINDOW_X, -5000);
        store.SetInt(SettingsKeys::WINDOW_Y, 40);
        store.SetString(SettingsKeys::WINDOW_FULLSCREEN, "True");
    }
    // The second run starts from what the first one saved, so a size or place that drifted a
    // little each time would show here.
    for (int run = 1; run <= 2; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        Outcome outcome = RunDesktop(OFFSCREEN, "--exit-after-frames 2" + DataDir());
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        engine::SettingsStore store(data / "settings.json");
        EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_WIDTH), 700);
        EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_HEIGHT), 500);
        // (1024 - 700) / 2 = 162 across and (768 - 500) / 2 = 134 down. The saved y of 40 is given
        // up together with the impossible x, although it would fit the display by itself.
        EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_X), (1024 - 700) / 2)
            << "centred on the display there is";
        EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_Y), (768 - 500) / 2);
        EXPECT_EQ(store.GetString(SettingsKeys::WINDOW_FULLSCREEN), "True");
    }
}

TEST_F(DesktopCommandTest, AFirstRunOpensAWindowOfTheScreensShape)
{
    Outcome outcome = RunDesktop(OFFSCREEN, "--exit-after-frames 2" + DataDir());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    engine::SettingsStore store(data / "settings.json");
    // Two thirds of the display in whole numbers: 2048 / 3 = 682 by 1536 / 3 = 512. The
    // multiplication has to come first, as 2 / 3 alone is 0.
    EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_WIDTH), 1024 * 2 / 3) << "landscape on a landscape screen";
    EXPECT_EQ(store.GetInt(SettingsKeys::WINDOW_HEIGHT), 768 * 2 / 3);
    EXPECT_EQ(store.GetString(SettingsKeys::WINDOW_FULLSCREEN), "False");
}

} // namespace
