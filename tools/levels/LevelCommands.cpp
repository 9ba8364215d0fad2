/*
 * Carries out the share, solve, check-levels, score-level and design commands of the command line.
 * Each command passes its arguments through ReadOptions with the list of options it allows, gets
 * its level text from a file, a collection, a share code or the level resources, and hands it to
 * the solver, checker, scorer or designer. Results go to out and errors to err. The return value
 * is 0 for success and 2 for bad arguments or work that could not be done; check-levels also
 * returns 1 when a level fails. That command alone uses several threads, and prints its table
 * after they have ended.
 */
#include "tools/levels/LevelCommands.h"

#include "engine/core/ErrorText.h"
#include "engine/resources/TextResources.h"
#include "level/CollectionReader.h"
#include "level/LevelCatalog.h"
#include "level/share/ShareCode.h"
#include "tools/levels/BoardLikeness.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelDesigner.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>

namespace Solver
{

namespace
{

// Shared by all the commands. The optional fields keep "not given" apart from any value, which the
// checks at the end of ReadOptions count on.
struct Options
{
    std::optional<int> level;
    std::optional<std::string> levelsDir;
    std::optional<std::string> sketch;
    std::optional<std::string> collection;
    // A level as a share code, in place of a level file.
    std::optional<std::string> share;
    // A level file of the single-file form.
    std::optional<std::string> file;
    // ReadOptions replaces this with the command's default before it looks at the arguments.
    double maxSeconds = 0;
    std::size_t maxBytes = SearchLimits::DEFAULT_MAX_BYTES;
    int steps = 0;
    unsigned seed = 1;
    // Taken from the designer's own options, so that the default is kept in one place.
    long maxNodes = LevelDesigner::Options{}.maxNodes;
    LevelDesigner::Moves moves;
    bool tidy = false;
};

// "crates,walls": the kinds of change a design may make; nothing for an unknown kind.
std::optional<LevelDesigner::Moves> ReadMoves(const std::string& value)
{
    // All kinds start switched off, so naming one rules out the rest: "walls" alone keeps crates,
    // switches and player in place. Without --move, the defaults of Moves stand instead.
    LevelDesigner::Moves moves{false, false, false, false};
    std::istringstream words(value);
    // A doubled comma, as in "crates,,walls", gives an empty word, which is refused like an
    // unknown one.
    for (std::string word; std::getline(words, word, ',');)
    {
        if (word == "crates")
            moves.crates = true;
        else if (word == "switches")
            moves.switches = true;
        else if (word == "player")
            moves.player = true;
        else if (word == "walls")
            moves.walls = true;
        else
            return std::nullopt;
    }
    return moves;
}

// Whole numbers of an option: from `low` up; nothing for any other text.
std::optional<long> WholeNumber(const std::string& value, long low)
{
    long number = 0;
    // from_chars takes no leading spaces or plus sign and reports a number too large for long as
    // an error. Comparing end with the end of the text refuses trailing characters, as in "12abc".
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low)
        return std::nullopt;
    return number;
}

// Reads the options a command allows (`allowed`: their names); on a bad argument writes one line to
// err and returns nothing. `--level` or `--sketch` is required where either is allowed.
std::optional<Options> ReadOptions(std::vector<std::string> args, const std::string& command,
                                   const std::vector<std::string>& allowed, double defaultSeconds,
                                   std::ostream& err)
{
    // The command's own name may come first. args is a copy, so it can be dropped without touching
    // the caller's list.
    if (!args.empty() && args.front() == command)
        args.erase(args.begin());
    Options options;
    options.maxSeconds = defaultSeconds;
    // Returns the empty result itself, so that an error can be written and returned in one
    // statement.
    auto fail = [&](const std::string& message)
    {
        err << "crateswitch " << command << ": " << message << "\n";
        return std::optional<Options>();
    };
    auto allows = [&](const std::string& name)
    { return std::find(allowed.begin(), allowed.end(), name) != allowed.end(); };
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& name = args[i];
        // Checked before anything else, so an option known to another command is still refused
        // here. It also means that the last branch of the chain below is reached by --max-seconds
        // alone; a new option needs its own branch above it.
        if (!allows(name))
            return fail("unknown argument '" + name + "'");
        // The one option without a value, so it is dealt with before the next argument is taken.
        if (name == "--tidy")
        {
            options.tidy = true;
            continue;
        }
        if (i + 1 >= args.size())
            return fail(name + " needs a value");
        // The next argument is taken as it stands, even if it starts with dashes. An option given
        // twice keeps its last value.
        const std::string& value = args[++i];
        if (name == "--levels-dir")
            options.levelsDir = value;
        else if (name == "--collection")
            options.collection = value;
        else if (name == "--sketch")
            options.sketch = value;
        else if (name == "--share")
            options.share = value;
        else if (name == "--file")
            options.file = value;
        else if (name == "--move")
        {
            const auto moves = ReadMoves(value);
            if (!moves)
                return fail("--move takes kinds of change from crates, switches, player and walls, separated "
                            "by commas, got '" +
                            value + "'");
            options.moves = *moves;
        }
        else if (name == "--level")
        {
            const auto level = WholeNumber(value, 1);
            // WholeNumber gives a long, which may be wider than int; without this limit the cast
            // below could change the number.
            if (!level || *level > std::numeric_limits<int>::max())
                return fail("--level needs a level number from 1 up, got '" + value + "'");
            options.level = static_cast<int>(*level);
        }
        else if (name == "--max-megabytes")
        {
            // Up to a tebibyte: beyond it a machine's memory ends long before the limit.
            const auto megabytes = WholeNumber(value, 1);
            if (!megabytes || *megabytes > (1L << 20))
                return fail("--max-megabytes needs a whole number of megabytes from 1 to 1048576, got '" +
                            value + "'");
            // Megabytes to bytes: 512 becomes 536870912.
            options.maxBytes = static_cast<std::size_t>(*megabytes) << 20;
        }
        else if (name == "--steps" || name == "--seed" || name == "--max-nodes")
        {
            // Said with its range: "-5" is a whole number too, only not one these take.
            const long low = name == "--max-nodes" ? 1 : 0;
            const auto number = WholeNumber(value, low);
            if (!number || *number > std::numeric_limits<int>::max())
                return fail(name + " needs a whole number from " + std::to_string(low) + " to " +
                            std::to_string(std::numeric_limits<int>::max()) + ", got '" + value + "'");
            if (name == "--steps")
                options.steps = static_cast<int>(*number);
            else if (name == "--seed")
                options.seed = static_cast<unsigned>(*number);
            else
                options.maxNodes = *number;
        }
        else
        {
            double seconds = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // from_chars also reads "inf" and "nan" as numbers, so those are refused by isfinite,
            // and zero and negative values by the comparison.
            if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) ||
                !(seconds > 0))
                return fail("--max-seconds needs a positive, finite number of seconds, got '" + value + "'");
            options.maxSeconds = seconds;
        }
    }
    const bool takesLevel = allows("--level"), takesSketch = allows("--sketch");
    // Equal means both or neither were given, and both cases are wrong: exactly one must be there,
    // which DesignText relies on when it reads level without a test.
    if (takesSketch && options.level.has_value() == options.sketch.has_value())
        return fail("give either --level N or --sketch FILE");
    // Each has_value() counts as 0 or 1, so the sum is the number of sources given. LevelToSolve
    // needs exactly one.
    const int sources = options.level.has_value() + options.share.has_value() + options.file.has_value();
    if (takesLevel && !takesSketch && sources != 1)
    {
        std::vector<std::string> choices = {"--level N"};
        if (allows("--file"))
            choices.push_back("--file FILE");
        if (allows("--share"))
            choices.push_back("--share CODE");
        // Joins the choices the command really has: two give "--level N or --file FILE", while
        // three would have a comma between the first two.
        std::string choice = choices.front();
        for (std::size_t i = 1; i < choices.size(); ++i)
            choice += (i + 1 == choices.size() ? " or " : ", ") + choices[i];
        return fail(sources == 0 ? choice + " is required" : "give only one of " + choice);
    }
    // These two say where numbered levels come from, so they mean nothing beside a share code or a
    // file. check-levels may have --levels-dir without --level, which is why the test also asks
    // for a share or a file.
    if ((options.levelsDir || options.collection) && !options.level && (options.share || options.file))
        return fail(std::string(options.levelsDir ? "--levels-dir" : "--collection") +
                    " goes with --level N only");
    return options;
}

engine::TextResources Resources(const Options& options)
{
    engine::TextResources resources;
    // Names below "Level/" are then looked up in the given folder, so the callers read
    // "Level/level_N" in both cases.
    if (options.levelsDir)
        resources.OverrideFolder("Level/", *options.levelsDir);
    return resources;
}

// The level of --share or --file, or level --level of the --collection file, or of the shipped
// levels (or --levels-dir); nothing, with `where` naming the level and `problem` saying why, when
// it cannot be read.
std::optional<std::string> LevelToSolve(const Options& options, std::string& where, std::string& problem);

std::string Where(const Options& options, int level)
{
    // Used for messages only; it has to name the same place that Resources reads from.
    if (options.levelsDir)
        return *options.levelsDir + "/level_" + std::to_string(level) + ".txt";
    return "Level/level_" + std::to_string(level) + " below " + engine::TextResources::DefaultRoot().string();
}

} // namespace

namespace
{

std::optional<std::string> SharedLevel(const std::string& code, std::string& where, std::string& problem)
{
    where = "the shared level";
    try
    {
        return TileTool::Share::ShareCode::Read(code);
    }
    catch (const TileTool::Share::ShareCode::Error& error)
    {
        problem = error.what();
        return std::nullopt;
    }
}

std::optional<std::string> LevelFile(const std::string& file, std::string& where, std::string& problem)
{
    where = file;
    auto reading = engine::TextResources::ReadFile(file);
    // The text is returned even when empty of a value: the caller tells failure by that and finds
    // the reason in problem.
    if (!reading.text)
        problem = "cannot read " + file + ": it " + reading.problem;
    return reading.text;
}

std::optional<std::string> LevelToSolve(const Options& options, std::string& where, std::string& problem)
{
    // ReadOptions has made sure that one source is given, so once share and file are ruled out,
    // level holds a value.
    if (options.share)
        return SharedLevel(*options.share, where, problem);
    if (options.file)
        return LevelFile(*options.file, where, problem);
    const int level = *options.level;
    if (!options.collection)
    {
        where = "level " + std::to_string(level) + " (" + Where(options, level) + ")";
        const auto reading = Resources(options).Read("Level/level_" + std::to_string(level));
        if (!reading.text)
            problem = "cannot read " + where + ": it " + reading.problem;
        return reading.text;
    }
    using TileTool::Data::CollectionReader;
    const std::string& file = *options.collection;
    const std::optional<TileTool::Data::Collection> collection = CollectionReader::ReadFile(file, problem);
    if (!collection)
    {
        // ReadFile has left its reason in problem; the right side is built from it before the
        // assignment replaces it.
        problem = "cannot read the collection " + file + ": it " + problem;
        return std::nullopt;
    }
    // Level numbers start at 1, so with this upper limit the index level - 1 below stays inside
    // the list.
    if (level > static_cast<int>(collection->levels.size()))
    {
        problem = file + " holds " + std::to_string(collection->levels.size()) +
                  " levels; there is no level " + std::to_string(level);
        return std::nullopt;
    }
    const TileTool::Data::CollectionLevel& chosen = collection->levels[static_cast<std::size_t>(level) - 1];
    where = CollectionReader::Name(file, chosen);
    // A level that cannot be played still has its place in the list, so the numbers of those after
    // it do not shift.
    if (!chosen.Playable())
    {
        problem = CollectionReader::Message(file, chosen, chosen.problem);
        return std::nullopt;
    }
    return chosen.text;
}

} // namespace

int RunShareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // The time of 0 is never used: share runs no search and does not allow --max-seconds.
    const auto options = ReadOptions(args, "share", {"--level", "--levels-dir", "--file"}, 0, err);
    if (!options)
        return 2;
    std::string where;
    std::string problem;
    const std::optional<std::string> text = LevelToSolve(*options, where, problem);
    if (!text)
    {
        err << "crateswitch share: " << problem << "\n";
        return 2;
    }
    try
    {
        // The text was read, but making a code of it can still fail; where then tells which level
        // it was.
        out << TileTool::Share::ShareCode::Of(*text) << "\n";
    }
    catch (const std::exception& error)
    {
        err << "crateswitch share: " << where << ": " << engine::ErrorText::Of(error) << "\n";
        return 2;
    }
    return 0;
}

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto options = ReadOptions(
        args, "solve",
        {"--level", "--levels-dir", "--collection", "--share", "--max-seconds", "--max-megabytes"}, 60, err);
    if (!options)
        return 2;
    // ReadOptions lets this pair through when --level is given. LevelToSolve would read the
    // collection and leave the folder unused without a word.
    if (options->collection && options->levelsDir)
    {
        err << "crateswitch solve: --collection solves a level of its file; it takes no --levels-dir\n";
        return 2;
    }
    std::string where;
    std::string problem;
    const std::optional<std::string> text = LevelToSolve(*options, where, problem);
    if (!text)
    {
        err << "crateswitch solve: " << problem << "\n";
        return 2;
    }
    Result result;
    try
    {
        result = Solve(*text, {.maxSeconds = options->maxSeconds, .maxBytes = options->maxBytes});
    }
    catch (const std::exception& error)
    {
        err << "crateswitch solve: " << where << ": " << engine::ErrorText::Of(error) << "\n";
        return 2;
    }
    // The ordered kind writes the keys in the order they are added here.
    nlohmann::ordered_json answer;
    answer["level"] =
        options->level ? nlohmann::ordered_json(*options->level) : nlohmann::ordered_json(nullptr);
    const auto solvable = result.Solvable();
    // null means that the solver gave up, and gaveUp below says on what; false means proved
    // unsolvable.
    answer["solvable"] = solvable ? nlohmann::ordered_json(*solvable) : nlohmann::ordered_json(nullptr);
    answer["pushes"] =
        result.pushes ? nlohmann::ordered_json(*result.pushes) : nlohmann::ordered_json(nullptr);
    answer["moves"] = result.moves;
    answer["nodes"] = result.nodes;
    // Rounds to four decimals: 0.123456 becomes 0.1235.
    answer["seconds"] = std::round(result.seconds * 1e4) / 1e4;
    answer["gaveUp"] = result.gaveUp == Result::GaveUp::TIME     ? nlohmann::ordered_json("time")
                       : result.gaveUp == Result::GaveUp::MEMORY ? nlohmann::ordered_json("memory")
                                                                 : nlohmann::ordered_json(nullptr);
    out << answer.dump() << "\n";
    // Unsolvable and "gave up" are answers as well, so they also return 0; a script has to read
    // the JSON to tell them apart.
    return 0;
}

namespace
{

// "ice 52, holes unsolvable": what each special floor of a checked level does when it is plain floor.
std::string FloorsText(const LevelChecker::Report& report)
{
    std::string text;
    // No floors were judged: the level is numbered below the rule's first level, or the check
    // ended before that step.
    if (!report.floors)
        return text;
    for (const auto& floor : *report.floors)
    {
        if (!floor.present)
            continue;
        text += (text.empty() ? "" : ", ") + std::string(SpecialFloors::Name(floor.kind)) + " ";
        if (floor.pushesWithout)
            text += std::to_string(*floor.pushesWithout);
        else
            text += floor.solvableWithout == false ? "unsolvable" : "unknown";
    }
    return text;
}

// Adds a problem to every level that is a near copy of an earlier one.
void CheckNearCopies(const std::vector<std::optional<std::string>>& texts,
                     std::vector<LevelChecker::Report>& reports)
{
    std::vector<std::optional<BoardLikeness>> looks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] && reports[i].solved)
            looks[i].emplace(Board::FromText(*texts[i]));
    // Each pair is compared once and the blame falls on the later level, so the first of two
    // copies keeps its result. A level like several earlier ones gets a problem for each of them.
    for (std::size_t later = 0; later < looks.size(); ++later)
        for (std::size_t earlier = 0; earlier < later && looks[later]; ++earlier)
        {
            if (!looks[earlier])
                continue;
            const double alike = looks[later]->Compare(*looks[earlier]);
            if (alike >= BoardLikeness::NEAR_COPY)
                reports[later].Add(LevelProof::Problem::Other,
                                   "a near copy of level " + std::to_string(earlier + 1) + " (" +
                                       std::to_string(static_cast<int>(alike * 100)) +
                                       "% of its cells alike, turned or mirrored)");
        }
}

// The headings line up with the column widths in ReportLine's format; the two have to be changed
// together.
constexpr const char* TABLE_HEAD = "level  pushes  star3  star2  star1     nodes  seconds  result\n";

// One line of the table: the level as `name`, its numbers, then "ok" or "FAIL" with the problems.
std::string ReportLine(const LevelChecker::Report& report, const std::string& name)
{
    // Only the numbers go through this buffer, and snprintf cuts off what does not fit. The
    // problems can be of any length and are added to the string below.
    char line[160];
    const auto& r = report.result;
    std::snprintf(line, sizeof line, "%5s  %6s  %5d  %5d  %5d  %8ld  %7.3f  ", name.c_str(),
                  r.pushes ? std::to_string(*r.pushes).c_str() : "-", report.star3, report.star2,
                  report.star1, r.nodes, r.seconds);
    std::string text = line;
    if (report.problems.empty())
        text += "ok";
    else
    {
        text += "FAIL";
        for (const auto& problem : report.problems)
            text += (&problem == &report.problems.front() ? ": " : "; ") + problem;
    }
    if (const std::string floors = FloorsText(report); !floors.empty())
        text += " (without " + floors + ")";
    return text + "\n";
}

// check-levels --share CODE: the one level of the code, checked as a player's level is (its number
// 0: the rules for the shipped chapters' later levels are not a player's).
int CheckSharedLevel(const Options& options, std::ostream& out, std::ostream& err)
{
    std::string where;
    std::string problem;
    const std::optional<std::string> text = LevelToSolve(options, where, problem);
    if (!text)
    {
        err << "crateswitch check-levels: " << problem << "\n";
        return 2;
    }
    LevelChecker::Report report;
    try
    {
        report = LevelChecker::Check(0, *text, options.maxSeconds);
    }
    catch (const std::bad_alloc&)
    {
        err << "crateswitch check-levels: not enough memory to check the shared level\n";
        return 2;
    }
    out << TABLE_HEAD << ReportLine(report, "share");
    out << "the shared level " << (report.problems.empty() ? "passes" : "fails") << "\n";
    return report.problems.empty() ? 0 : 1;
}

} // namespace

int RunCheckLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto options =
        ReadOptions(args, "check-levels", {"--levels-dir", "--share", "--max-seconds"}, 20, err);
    if (!options)
        return 2;
    if (options->share)
        return CheckSharedLevel(*options, out, err);
    const auto resources = Resources(*options);
    constexpr int COUNT = TileTool::Data::LEVEL_COUNT;
    // Both lists get their full size before a thread starts and do not grow afterwards. Each level
    // writes to its own slot, level - 1, so the threads need no lock.
    std::vector<std::optional<std::string>> texts(COUNT);
    std::vector<LevelChecker::Report> reports(COUNT);

    // Levels are independent, so they are checked side by side.
    std::atomic<int> nextLevel{1};
    auto check = [&](int level)
    {
        // Set first, so that the table shows the right number even if reading or checking fails;
        // an exception from Check leaves this report in place.
        reports[level - 1].level = level;
        const auto reading = resources.Read("Level/level_" + std::to_string(level));
        if (!reading.text)
        {
            reports[level - 1].Add(LevelProof::Problem::Other,
                                   "cannot read " + Where(*options, level) + ": it " + reading.problem);
            return;
        }
        // Kept for the search for near copies, which needs the boards of all levels at once.
        texts[level - 1] = *reading.text;
        reports[level - 1] = LevelChecker::Check(level, *reading.text, options->maxSeconds);
    };
    std::atomic<bool> outOfMemory{false};
    auto worker = [&]()
    {
        // The atomic increment gives each number to one thread. Whoever is free takes the next
        // level, so a slow one does not hold up the others.
        for (int level = nextLevel++; level <= COUNT; level = nextLevel++)
        {
            // Nothing may leave a thread: a level that could not be checked is a failed level.
            try
            {
                check(level);
            }
            catch (const std::bad_alloc& error)
            {
                // The level gets a problem like any other failure, and the flag also makes the
                // whole command return 2 in the end.
                outOfMemory = true;
                reports[level - 1].Add(LevelProof::Problem::Other, engine::ErrorText::Of(error));
            }
            catch (const std::exception& error)
            {
                reports[level - 1].Add(LevelProof::Problem::Other, engine::ErrorText::Of(error));
            }
        }
    };
    // This thread checks levels too, so that the command still runs when no helper can start.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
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
    // All helpers must have ended before the reports are read below. They also use local variables
    // of this function, and destroying a thread that was not joined would end the program.
    for (auto& thread : pool)
        thread.join();
    CheckNearCopies(texts, reports);

    out << TABLE_HEAD;
    int failed = 0;
    double slowest = 0;
    int slowestLevel = 0;
    for (const auto& report : reports)
    {
        out << ReportLine(report, std::to_string(report.level));
        failed += report.problems.empty() ? 0 : 1;
        // Only a longer time replaces the slowest, so the lower level number wins a tie.
        if (report.result.seconds > slowest)
        {
            slowest = report.result.seconds;
            slowestLevel = report.level;
        }
    }
    if (failed == 0)
        out << "all " << COUNT << " levels pass";
    else
        out << failed << " of " << COUNT << " levels fail";
    out << " (slowest: level " << slowestLevel << ", " << std::fixed << std::setprecision(3) << slowest
        << " s)\n";
    // Comes before the ordinary result: a level that memory ran out for has no verdict, so the
    // return value must not say that the levels passed or merely failed.
    if (outOfMemory)
    {
        err << "crateswitch check-levels: not enough memory to check every level\n";
        return 2;
    }
    return failed == 0 ? 0 : 1;
}

namespace
{

// The board a design command works on: a shipped (or --levels-dir) level, or a sketch file.
std::optional<std::string> DesignText(const Options& options, const std::string& command, std::ostream& err)
{
    // ReadOptions lets through exactly one of sketch and level, so level holds a value once this
    // branch is passed.
    if (options.sketch)
    {
        auto reading = engine::TextResources::ReadFile(*options.sketch);
        if (!reading.text)
            err << "crateswitch " << command << ": cannot read " << *options.sketch << ": it "
                << reading.problem << "\n";
        return reading.text;
    }
    const int level = *options.level;
    auto reading = Resources(options).Read("Level/level_" + std::to_string(level));
    if (!reading.text)
        err << "crateswitch " << command << ": cannot read level " << level << " (" << Where(options, level)
            << "): it " << reading.problem << "\n";
    return reading.text;
}

std::string DesignSource(const Options& options)
{
    return options.sketch ? *options.sketch : "level " + std::to_string(*options.level);
}

// Unlike the solve command's answer, this one adds how wide the choices were and how each special
// floor counts. Unknown results are null or "unknown", not left out, so the keys stay the same for
// every level.
nlohmann::ordered_json ScoreJson(const LevelScorer::Score& score)
{
    nlohmann::ordered_json answer;
    const auto& result = score.result;
    const auto solvable = result.Solvable();
    answer["solvable"] = solvable ? nlohmann::ordered_json(*solvable) : nlohmann::ordered_json(nullptr);
    answer["pushes"] =
        result.pushes ? nlohmann::ordered_json(*result.pushes) : nlohmann::ordered_json(nullptr);
    answer["nodes"] = result.nodes;
    answer["seconds"] = std::round(result.seconds * 1e4) / 1e4;
    answer["branching"] = std::round(score.branching * 100) / 100;
    answer["widestChoice"] = score.widestChoice;
    for (const auto& floor : score.floors)
    {
        // Indexing creates the key, so a floor the level lacks still appears, as null. The first
        // named field below turns the entry into an object.
        auto& entry = answer[SpecialFloors::Name(floor.kind)];
        if (!floor.present)
        {
            entry = nullptr;
            continue;
        }
        entry["uses"] = floor.uses;
        if (floor.pushesWithout)
            entry["without"] = *floor.pushesWithout;
        else
            entry["without"] = floor.solvableWithout == false ? "unsolvable" : "unknown";
    }
    answer["everyFloorMatters"] = score.EveryFloorMatters();
    return answer;
}

} // namespace

int RunScoreLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto options =
        ReadOptions(args, "score-level", {"--level", "--levels-dir", "--sketch", "--max-seconds"}, 60, err);
    if (!options)
        return 2;
    const auto text = DesignText(*options, "score-level", err);
    if (!text)
        return 2;
    try
    {
        // A sketch and a finished level take the same way here: both are read as a sketch and
        // written out as level text. The fewest pushes are not known before rating, so 1 is passed
        // where the design command passes the real number.
        const std::string levelText = LevelSketch::FromText(*text).ToText(1);
        out << ScoreJson(LevelScorer::Rate(levelText, options->maxSeconds)).dump() << "\n";
    }
    catch (const std::exception& error)
    {
        err << "crateswitch score-level: " << DesignSource(*options) << ": " << engine::ErrorText::Of(error)
            << "\n";
        return 2;
    }
    return 0;
}

int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto options = ReadOptions(args, "design",
                                     {"--level", "--levels-dir", "--sketch", "--steps", "--seed",
                                      "--max-seconds", "--max-nodes", "--move", "--tidy"},
                                     5, err);
    if (!options)
        return 2;
    const auto text = DesignText(*options, "design", err);
    if (!text)
        return 2;
    try
    {
        // A fresh set of designer options, filled from the command line. One seed is passed on for
        // the whole run, so a design can be asked for again with the same settings.
        LevelDesigner::Options design;
        design.steps = options->steps;
        design.seed = options->seed;
        design.maxSeconds = options->maxSeconds;
        design.maxNodes = options->maxNodes;
        design.moves = options->moves;
        auto proposal = LevelDesigner::Improve(LevelSketch::FromText(*text), design);
        // Tidying starts from the improved sketch, not from the text that was read, and its
        // proposal takes the place of the first one, score included.
        if (options->tidy)
            proposal = LevelDesigner::Tidy(proposal.sketch, design);
        // The level text is written with the proposal's own push count, so sketch and score must
        // belong together and the proposal must be a solved one.
        out << proposal.sketch.ToText(*proposal.score.result.pushes);
    }
    catch (const std::exception& error)
    {
        err << "crateswitch design: " << DesignSource(*options) << ": " << engine::ErrorText::Of(error)
            << "\n";
        return 2;
    }
    return 0;
}

} // namespace Solver
