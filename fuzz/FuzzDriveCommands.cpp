// libFuzzer target: the command stream of `crateswitch drive`, as a test script or a hostile hand
// may write it. Each input is a fresh game on the shipped levels with a settings folder of its
// own, which reads the input line by line as the command reads its standard input and runs every
// line until quit, the game quitting itself, or the end. A run is held to MAX_LINES lines and
// about MAX_SECONDS of game time (a wait already begun runs to its end), so that no input can
// outlast libFuzzer's time-out by waits alone. Screenshots are not offered: the target writes no
// file where an input names one.
#include "app/session/CommandWords.h"
#include "app/session/Driver.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace
{

constexpr int MAX_LINES = 64;
constexpr double MAX_SECONDS = 600;

void Drive(std::istream& in)
{
    Driver::Options options;
    options.paintArt = false;
    Driver driver(options);
    std::ostringstream out;
    const double start = driver.Runner().SimulatedSeconds();
    std::string line;
    for (int lines = 0; lines < MAX_LINES && CommandWords::ReadLine(in, line); ++lines)
    {
        if (!driver.Execute(line, out) || driver.Runtime().GetPlatform().QuitRequested())
            return;
        if (driver.Runner().SimulatedSeconds() - start > MAX_SECONDS)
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
