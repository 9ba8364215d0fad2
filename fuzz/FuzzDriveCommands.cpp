// libFuzzer target: the command stream of `crateswitch drive`, as a test script or a hostile hand
// may write it. Each input is a fresh game on the shipped levels with a settings folder of its
// own, which reads the input line by line as the command reads its standard input and runs every
// line until quit, the game quitting itself, or the end. A run is held to MAX_LINES lines and
// MAX_SECONDS of game time, so that no input can outlast libFuzzer's time-out by waits alone (on
// some screens a minute of game time costs seconds under the sanitizers): a wait longer than the
// time left is passed over, as it would only run more frames of what is on show. Screenshots are
// not offered: the target writes no file where an input names one.
#include "app/session/CommandWords.h"
#include "app/session/Driver.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr int MAX_LINES = 64;
constexpr double MAX_SECONDS = 60;

bool WaitsLongerThan(const std::string& line, double seconds)
{
    const std::vector<std::string> words = CommandWords::Split(line);
    if (words.size() != 2 || words[0] != "wait")
        return false;
    const std::optional<double> wait = CommandWords::Number(words[1], 0, Driver::MAX_WAIT_SECONDS);
    return wait && *wait > seconds;
}

void Drive(std::istream& in)
{
    Driver::Options options;
    options.paintArt = false;
    Driver driver(options);
    std::ostringstream out;
    const double end = driver.Runner().SimulatedSeconds() + MAX_SECONDS;
    std::string line;
    for (int lines = 0; lines < MAX_LINES && CommandWords::ReadLine(in, line); ++lines)
    {
        const double left = end - driver.Runner().SimulatedSeconds();
        if (left <= 0)
            return;
        if (WaitsLongerThan(line, left))
            continue;
        if (!driver.Execute(line, out) || driver.Runtime().GetPlatform().QuitRequested())
            return;
        // What the commands answered is of no interest, only that they answered.
        out.str("");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Drive(in);
    return 0;
}
