// Hint latency: the fewest-push search a hint runs, from the position halfway through a fewest-push
// solution of every shipped level (the board in play at its busiest), and from the start.
#include "engine/resources/TextResources.h"
#include "level/LevelCatalog.h"
#include "tools/Board.h"
#include "tools/PushDistances.h"
#include "tools/PushRules.h"
#include "tools/PushSearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

// Shared by every run in the process: each Hint call may raise the pair, and main prints it once
// all runs are over. Levels are numbered from 1, so a worstLevel of 0 means that nothing has been
// timed.
double worstSeconds = 0;
int worstLevel = 0;

struct Prepared
{
    // Declared before the two pointers, so it is destroyed after the rules and distances that are
    // built from it.
    Solver::Board board;
    std::unique_ptr<Solver::PushRules> rules;
    std::unique_ptr<Solver::PushDistances> distances;
};

// The position after the first `share` of a fewest-push solution's pushes.
Solver::Position PartWay(const Prepared& level, double share)
{
    // This search runs in full even for a share of 0, where none of its pushes are then replayed.
    Solver::PushSearch search(*level.rules, *level.distances);
    const Solver::PushSearch::Outcome solution = search.Run(Solver::Deadline(60));
    Solver::Position position = level.rules->Start();
    std::vector<std::int16_t> occupancy;
    Solver::PushRules::Outcome outcome;
    // The cast rounds down: half of a 7-push solution replays 3 pushes, and a share of 0 leaves
    // the start position.
    const auto pushes = static_cast<std::size_t>(static_cast<double>(solution.pushes.size()) * share);
    for (std::size_t i = 0; i < pushes; ++i)
    {
        const Solver::PushSearch::Step& step = solution.pushes[i];
        // Each push changes where the crates stand, so the occupancy has to be filled again from
        // the current position before the next one.
        level.rules->FillOccupancy(position, occupancy);
        // A step names its crate by cell, while Push wants an index into the position's crates,
        // hence the lookup.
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

// Rules, distances and the starting position are prepared before the loop, so the timing covers
// only building a PushSearch and running it with a deadline of 1.
void Hint(benchmark::State& state, int levelNumber, const std::string& text, double share)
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
        // The library reports averages over iterations; this separate clock keeps the slowest
        // single search.
        worst = std::max(worst,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        benchmark::DoNotOptimize(outcome.nodes);
    }
    // -1 marks a search that found no solution, which keeps it apart from a solved position with 0
    // pushes left.
    state.counters["pushes_left"] = outcome.found ? static_cast<double>(outcome.pushes.size()) : -1;
    state.counters["positions"] = static_cast<double>(outcome.nodes);
    state.counters["worst_ms"] = worst * 1000;
    if (worst > worstSeconds)
    {
        worstSeconds = worst;
        worstLevel = levelNumber;
    }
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
        // Two benchmarks per level, such as Hint/start/level_3 and Hint/halfway/level_3. The
        // lambda holds its own copy of the text, because it runs only after this loop and its
        // variables are gone.
        for (auto [name, share] : {std::pair{"start", 0.0}, std::pair{"halfway", 0.5}})
            benchmark::RegisterBenchmark(
                ("Hint/" + std::string(name) + "/level_" + std::to_string(level)).c_str(),
                [level, text = *text, share](benchmark::State& state) { Hint(state, level, text, share); })
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Stays silent when no hint was timed, for example when a filter on the command line matches
    // no benchmark.
    if (worstLevel != 0)
        std::printf("slowest hint: level %d, %.1f ms\n", worstLevel, worstSeconds * 1000);
    return 0;
}
