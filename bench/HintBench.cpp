// Hint latency: the fewest-push search a hint runs, from the position halfway through a fewest-push
// solution of every shipped level (the board in play at its busiest), and from the start. For the
// generated classic collections (small, medium and large), the time to the first hint from the
// start of each level as the game asks for it (a fresh hint provider, so the level's tables are
// built too) within the game's limit, and the time to the next hint for a player who followed the
// first; the summary tells each collection's share of boards hinted, the median and the slowest.
#include "GeneratedCollections.h"
#include "engine/resources/TextResources.h"
#include "level/LevelCatalog.h"
#include "tools/aids/PlayPosition.h"
#include "tools/aids/SolverHints.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushDistances.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/PushSearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Measures hint searches in two kinds of run and prints its own summary lines once the library has
// finished. For shipped levels main registers runs that call the push search directly, and for
// generated boards runs that ask a hint provider twice, the second time from the position after
// the first hint. The runs leave their slowest times in variables at namespace scope and main
// reads these at the end, so registering, running and summarising must keep that order. A level
// text that cannot be loaded ends the program with 2 before anything is timed.
double worstSeconds = 0;
// Zero means that no shipped level has been recorded, as when a filter leaves them out; main then
// prints no slowest-hint line.
int worstLevel = 0;

// Both pointers must be filled from the board before PartWay or a search uses the struct, since
// they are dereferenced without a check.
struct Prepared
{
    Solver::Board board;
    std::unique_ptr<Solver::PushRules> rules;
    std::unique_ptr<Solver::PushDistances> distances;
};

// The position after the first `share` of a fewest-push solution's pushes.
Solver::Position PartWay(const Prepared& level, double share)
{
    // This solve only prepares the position and runs before the timed loop, so it gets a far
    // longer deadline than the measured search. An outcome without pushes makes the loop below do
    // nothing, and the start position comes back.
    Solver::PushSearch search(*level.rules, *level.distances);
    const Solver::PushSearch::Outcome solution = search.Run(Solver::Deadline(60));
    Solver::Position position = level.rules->Start();
    std::vector<std::int16_t> occupancy;
    Solver::PushRules::Outcome outcome;
    // The cast drops the fraction: 7 pushes at a share of 0.5 give 3.5, so 3 are replayed, and a
    // share of 0 replays none.
    const auto pushes = static_cast<std::size_t>(static_cast<double>(solution.pushes.size()) * share);
    for (std::size_t i = 0; i < pushes; ++i)
    {
        const Solver::PushSearch::Step& step = solution.pushes[i];
        // Filled again before each push, because the push before it changed the position.
        level.rules->FillOccupancy(position, occupancy);
        // A step names its crate by cell but Push wants the crate's index, so the index is found
        // by comparing cells.
        for (std::size_t crate = 0; crate < position.crates.size(); ++crate)
            if (Solver::Position::CellOf(position.crates[crate]) == step.crateCell)
            {
                level.rules->Push(position, occupancy, static_cast<int>(crate), step.direction, outcome);
                break;
            }
        position = outcome.next;
    }
    return position;
}

// The tables and the starting position are made once, outside the loop, so an iteration pays only
// for setting up a search and running it.
void HintSearch(benchmark::State& state, int levelNumber, const std::string& text, double share)
{
    Prepared level{Solver::Board::FromText(text), nullptr, nullptr};
    level.rules = std::make_unique<Solver::PushRules>(level.board);
    level.distances = std::make_unique<Solver::PushDistances>(level.board);
    const Solver::Position from = PartWay(level, share);
    Solver::PushSearch::Outcome outcome;
    double worst = 0;
    for (auto _ : state)
    {
        const auto started = std::chrono::steady_clock::now();
        Solver::PushSearch search(*level.rules, *level.distances);
        outcome = search.Run(Solver::Deadline(1), from);
        // The library reports an average over the iterations; the slowest one has to be kept by
        // hand.
        worst = std::max(worst,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        benchmark::DoNotOptimize(outcome.nodes);
    }
    // Here -1 marks a search that found no solution, which 0 would confuse with a position that
    // needs no more pushes.
    state.counters["pushes_left"] = outcome.found ? static_cast<double>(outcome.pushes.size()) : -1;
    state.counters["positions"] = static_cast<double>(outcome.nodes);
    state.counters["worst_ms"] = worst * 1000;
    // The library may call this function several times while it settles on an iteration count, so
    // the maximum is taken over those trial calls too.
    if (worst > worstSeconds)
    {
        worstSeconds = worst;
        worstLevel = levelNumber;
    }
}

// The hint limit the game installs (app/main.cpp).
constexpr double GAME_HINT_SECONDS = 1.0;

BoardPosition StartInPlay(const std::string& text)
{
    const Solver::Board board = Solver::Board::FromText(text);
    return Solver::InPlay(board, text, Solver::PushRules(board).Start());
}

// The position in play after the hinted push.
BoardPosition Followed(BoardPosition play, const ::Hint& hint)
{
    // The neighbour of the origin is the direction as an offset, which can then be added to the
    // crate's cell.
    const engine::Cell step = engine::Neighbour(engine::Cell{0, 0}, hint.direction);
    for (BoardPosition::CratePlace& crate : play.crates)
        if (crate.cell == hint.crate)
        {
            // The player ends where the crate stood, so this cell is read before the next line
            // overwrites it: a crate at (3, 2) with step (1, 0) leaves the player at (3, 2) and
            // itself at (4, 2).
            play.player = crate.cell;
            crate.cell = {crate.cell.x + step.x, crate.cell.y + step.y};
        }
    return play;
}

// One entry for each call of ClassicHint: the level's name and its slowest first hint in seconds,
// or -1 if the last iteration got no push.
std::vector<std::pair<std::string, double>> classicFirstHints;

void ClassicHint(benchmark::State& state, const GeneratedLevel& level)
{
    const BoardPosition start = StartInPlay(level.text);
    ::Hint first, next;
    // The library's own time for an iteration covers both requests together, so only these two
    // tell the first hint from the next.
    double worstFirst = 0, worstNext = 0;
    for (auto _ : state)
    {
        // A new provider each time keeps the first request from using anything an earlier
        // iteration left behind, while the second request goes to the same provider on purpose.
        Solver::SolverHints hints(GAME_HINT_SECONDS);
        auto started = std::chrono::steady_clock::now();
        first = hints.NextPush(start);
        worstFirst = std::max(
            worstFirst, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        // Without a push there is no position to follow it to; if this holds in every iteration,
        // next_ms stays 0.
        if (first.kind != Hint::Kind::Push)
            continue;
        started = std::chrono::steady_clock::now();
        next = hints.NextPush(Followed(start, first));
        worstNext = std::max(
            worstNext, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    state.counters["crates"] = level.crates;
    state.counters["answered"] = first.kind == Hint::Kind::Push ? 1 : 0;
    state.counters["pushes_left"] = first.kind == Hint::Kind::Push ? first.pushesLeft : -1;
    state.counters["first_ms"] = worstFirst * 1000;
    state.counters["next_ms"] = worstNext * 1000;
    classicFirstHints.push_back({level.name, first.kind == Hint::Kind::Push ? worstFirst : -1});
}

void PrintClassicSummary(const std::string& tier)
{
    std::vector<double> times; // boards with no hint count as beyond the limit
    int answered = 0;
    // The search at position 0 is a test for a prefix: "small/" matches "small/7x6_5_crates/1".
    for (const auto& [name, seconds] : classicFirstHints)
        if (name.rfind(tier + "/", 0) == 0)
        {
            // Twice the limit sorts behind every hint that came in time. With 8 boards the median
            // is index 4, the fifth time, so 4 boards without a hint already put it beyond the
            // limit.
            times.push_back(seconds >= 0 ? seconds : GAME_HINT_SECONDS * 2);
            answered += seconds >= 0 ? 1 : 0;
        }
    // A filter may have run no board of this tier, and then there is no median to read.
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    double slowest = 0;
    // Skips the boards entered at twice the limit, which would otherwise count as the slowest
    // hint.
    for (double seconds : times)
        slowest = seconds <= GAME_HINT_SECONDS ? std::max(slowest, seconds) : slowest;
    std::printf("classic %s: first hint from the start on %d of %zu boards within %.0f s, median ",
                tier.c_str(), answered, times.size(), GAME_HINT_SECONDS);
    if (times[times.size() / 2] > GAME_HINT_SECONDS)
        std::printf("beyond the limit");
    else
        std::printf("%.1f ms", times[times.size() / 2] * 1000);
    std::printf(", slowest hinted %.1f ms\n", slowest * 1000);
}

} // namespace

int main(int argc, char** argv)
{
    const engine::TextResources resources;
    for (int level = 1; level <= TileTool::Data::LEVEL_COUNT; ++level)
    {
        const auto text = resources.Load("Level/level_" + std::to_string(level));
        if (!text)
        {
            std::fprintf(stderr, "HintBench: cannot read level %d\n", level);
            return 2;
        }
        // The lambda holds its own copies of the text and the share, because it runs long after
        // this loop has ended.
        for (auto [name, share] : {std::pair{"start", 0.0}, std::pair{"halfway", 0.5}})
            benchmark::RegisterBenchmark(
                ("Hint/" + std::string(name) + "/level_" + std::to_string(level)).c_str(),
                [level, text = *text, share](benchmark::State& state)
                { HintSearch(state, level, text, share); })
                ->Unit(benchmark::kMillisecond);
    }
    // The boards are generated before the arguments are read, so even a filtered run pays for
    // making them all.
    const auto collections = GeneratedCollections::All();
    // With the iteration count fixed at 3 the library makes no trial calls, so each board adds one
    // entry to the summary unless repetitions are asked for.
    for (const auto& [tier, levels] : collections)
        for (const GeneratedLevel& level : levels)
            benchmark::RegisterBenchmark(("Hint/classic/" + level.name).c_str(),
                                         [level](benchmark::State& state) { ClassicHint(state, level); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    // Initialize takes the library's own flags out of argv, so whatever is left is unknown and
    // ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (worstLevel != 0)
        std::printf("slowest hint: level %d, %.1f ms\n", worstLevel, worstSeconds * 1000);
    for (const auto& [tier, levels] : collections)
        PrintClassicSummary(tier);
    return 0;
}
