/*
 * Turns the words of a command line into level searches. One path solves a single level and
 * answers in JSON, the other runs LevelChecker over the whole catalogue and prints a table. Both
 * go through ReadOptions first, stop with 2 when it returns nothing, and then read level text
 * through the resources that Resources sets up. The single search runs on the calling thread. The
 * table run shares the levels out among several threads, each filling its own slots in a list of
 * reports, and prints only after the helper threads have been joined.
 */
#include "tools/LevelCommands.h"

#include "engine/core/ErrorText.h"
#include "engine/resources/TextResources.h"
#include "level/LevelCatalog.h"
#include "tools/LevelChecker.h"
#include "tools/Solver.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>

namespace Solver
{

namespace
{

// An empty level or levelsDir means the option was not given. The 0 in maxSeconds is replaced by
// the command's default before any argument is read.
struct Options
{
    std::optional<int> level;
    std::optional<std::string> levelsDir;
    double maxSeconds = 0;
};

// Reads the options a command allows; on a bad argument writes one line to err and returns nothing.
std::optional<Options> ReadOptions(std::vector<std::string> args, const std::string& command, bool allowLevel,
                                   double defaultSeconds, std::ostream& err)
{
    if (!args.empty() && args.front() == command)
        args.erase(args.begin());
    Options options;
    options.maxSeconds = defaultSeconds;
    auto fail = [&](const std::string& message)
    {
        err << "crateswitch " << command << ": " << message << "\n";
        return std::optional<Options>();
    };
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& name = args[i];
        const bool known =
            name == "--levels-dir" || name == "--max-seconds" || (allowLevel && name == "--level");
        // The name is tested before its value, so an unknown word at the very end is reported as
        // unknown and not as lacking a value.
        if (!known)
            return fail("unknown argument '" + name + "'");
        if (i + 1 >= args.size())
            return fail(name + " needs a value");
        // The next word is taken as the value whatever it looks like, and the index moves past it.
        // With "--level --max-seconds", the level's value is "--max-seconds", which the number
        // check refuses.
        const std::string& value = args[++i];
        if (name == "--levels-dir")
            options.levelsDir = value;
        else if (name == "--level")
        {
            int level = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
            // Parsing stops at the first character that does not fit, so end must also reach the
            // end of the word: "12x" yields 12 but is refused. An empty word or a number too large
            // for int sets error.
            if (error != std::errc() || end != value.data() + value.size() || level < 1)
                return fail("--level needs a level number from 1 up, got '" + value + "'");
            options.level = level;
        }
        else
        {
            double seconds = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // from_chars accepts "inf" and "nan" as doubles, so a successful parse is not enough.
            if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) ||
                !(seconds > 0))
                return fail("--max-seconds needs a positive, finite number of seconds, got '" + value + "'");
            options.maxSeconds = seconds;
        }
    }
    if (allowLevel && !options.level)
        return fail("--level N is required");
    return options;
}

engine::TextResources Resources(const Options& options)
{
    engine::TextResources resources;
    if (options.levelsDir)
        resources.OverrideFolder("Level/", *options.levelsDir);
    return resources;
}

std::string Where(const Options& options, int level)
{
    if (options.levelsDir)
        return *options.levelsDir + "/level_" + std::to_string(level) + ".txt";
    return "Level/level_" + std::to_string(level) + " below " + engine::TextResources::DefaultRoot().string();
}

} // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto options = ReadOptions(args, "solve", true, 60, err);
    if (!options)
        return 2;
    // ReadOptions was called with allowLevel set and fails without a level, so this optional holds
    // a value.
    const int level = *options->level;
    const auto reading = Resources(*options).Read("Level/level_" + std::to_string(level));
    if (!reading.text)
    {
        err << "crateswitch solve: cannot read level " << level << " (" << Where(*options, level) << "): it "
            << reading.problem << "\n";
        return 2;
    }
    Result result;
    // PushRules throws std::invalid_argument when it cannot tell where the starting crates end up.
    // Any standard exception that leaves Solve becomes one line on err and the code 2.
    try
    {
        result = Solve(*reading.text, options->maxSeconds);
    }
    catch (const std::exception& error)
    {
        err << "crateswitch solve: level " << level << " (" << Where(*options, level)
            << "): " << engine::ErrorText::Of(error) << "\n";
        return 2;
    }
    nlohmann::ordered_json answer;
    answer["level"] = level;
    const auto solvable = result.Solvable();
    answer["solvable"] = solvable ? nlohmann::ordered_json(*solvable) : nlohmann::ordered_json(nullptr);
    answer["pushes"] =
        result.pushes ? nlohmann::ordered_json(*result.pushes) : nlohmann::ordered_json(nullptr);
    answer["moves"] = result.moves;
    answer["nodes"] = result.nodes;
    // Keeps four decimals: 0.123456 becomes 1234.56, rounds to 1235 and prints as 0.1235.
    answer["seconds"] = std::round(result.seconds * 1e4) / 1e4;
    answer["gaveUp"] = result.gaveUp == Result::GaveUp::TIME     ? nlohmann::ordered_json("time")
                       : result.gaveUp == Result::GaveUp::MEMORY ? nlohmann::ordered_json("memory")
                                                                 : nlohmann::ordered_json(nullptr);
    out << answer.dump() << "\n";
    return 0;
}

int RunCheckLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto options = ReadOptions(args, "check-levels", false, 20, err);
    if (!options)
        return 2;
    const auto resources = Resources(*options);
    constexpr int COUNT = TileTool::Data::LEVEL_COUNT;
    // Sized in full before any thread starts, so the elements never move. Each level has its own
    // element, which lets the workers write without a lock.
    std::vector<LevelChecker::Report> reports(COUNT);

    // Levels are independent, so they are checked side by side.
    std::atomic<int> nextLevel{1};
    auto check = [&](int level)
    {
        // Set before the read, so a report that ends early through a failed read or an exception
        // still carries its level number.
        reports[level - 1].level = level;
        const auto reading = resources.Read("Level/level_" + std::to_string(level));
        if (!reading.text)
        {
            reports[level - 1].problems.push_back("cannot read " + Where(*options, level) + ": it " +
                                                  reading.problem);
            return;
        }
        reports[level - 1] = LevelChecker::Check(level, *reading.text, options->maxSeconds);
    };
    // The atomic increment gives each level to exactly one worker. A slow level holds up only its
    // own worker while the others go on taking numbers until they pass COUNT.
    auto worker = [&]()
    {
        for (int level = nextLevel++; level <= COUNT; level = nextLevel++)
        {
            // Nothing may leave a thread: a level that could not be checked is a failed level.
            try
            {
                check(level);
            }
            catch (const std::exception& error)
            {
                reports[level - 1].problems.push_back(engine::ErrorText::Of(error));
            }
        }
    };
    // This thread checks levels too, so that the command still runs when no helper can start.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    // An unknown core count of 0 is raised to 1 and gives no helpers, while 16 is cut to 8 and
    // gives 7.
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < helpers; ++i)
    {
        try
        {
            pool.emplace_back(worker);
        }
        catch (const std::system_error&)
        {
            break;
        }
    }
    worker();
    for (auto& thread : pool)
        thread.join();

    out << "level  pushes  star3  star2  star1     nodes  seconds  result\n";
    int failed = 0;
    double slowest = 0;
    int slowestLevel = 0;
    for (const auto& report : reports)
    {
        char line[160];
        const auto& r = report.result;
        std::snprintf(line, sizeof line, "%5d  %6s  %5d  %5d  %5d  %8ld  %7.3f  ", report.level,
                      r.pushes ? std::to_string(*r.pushes).c_str() : "-", report.star3, report.star2,
                      report.star1, r.nodes, r.seconds);
        out << line;
        if (report.problems.empty())
            out << "ok\n";
        else
        {
            // A level counts once however many problems it has. They share its row, the first
            // after a colon and the rest after semicolons, as in "FAIL: a; b".
            ++failed;
            out << "FAIL";
            for (const auto& problem : report.problems)
                out << (&problem == &report.problems.front() ? ": " : "; ") << problem;
            out << "\n";
        }
        // The strict comparison keeps the earlier level on a tie. If no report has a time above 0,
        // the summary names level 0.
        if (r.seconds > slowest)
        {
            slowest = r.seconds;
            slowestLevel = report.level;
        }
    }
    if (failed == 0)
        out << "all " << COUNT << " levels pass";
    else
        out << failed << " of " << COUNT << " levels fail";
    out << " (slowest: level " << slowestLevel << ", " << std::fixed << std::setprecision(3) << slowest
        << " s)\n";
    return failed == 0 ? 0 : 1;
}

} // namespace Solver
