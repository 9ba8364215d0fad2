// Solver time and positions searched for every shipped level, and for three generated collections
// of classic boards (small, medium and large): positions expanded a second, bytes a stored
// position. The summary names the slowest shipped level and tells for each collection how many
// boards were solved within 1, 10 and 60 s, the median and slowest times, the positions expanded a
// second and the bytes a stored position over all its searches.
#include "GeneratedCollections.h"
#include "engine/resources/TextResources.h"
#include "level/LevelCatalog.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

// Mean seconds per solve, keyed by level number. SolveLevel writes it during the run and main
// reads it afterwards. Google Benchmark may call a benchmark function several times while it
// settles on an iteration count; each call overwrites the entry, so the last one stands. A level
// left out by a filter has no entry.
std::map<int, double> secondsByLevel;

void SolveLevel(benchmark::State& state, int level, const std::string& text)
{
    // Kept outside the loop because the counters below describe the last search, while the mean
    // covers them all.
    Solver::Result result;
    double total = 0;
    for (auto _ : state)
    {
        result = Solver::Solve(text, 60);
        benchmark::DoNotOptimize(result.nodes);
        total += result.seconds;
    }
    // -1 marks a search that ended without a push count.
    state.counters["pushes"] = result.pushes ? *result.pushes : -1;
    state.counters["positions"] = static_cast<double>(result.nodes);
    if (state.iterations() > 0)
        secondsByLevel[level] = total / static_cast<double>(state.iterations());
}

// An open 82 x 82 board with five crates far from their switches: far too large to solve within
// the limit, so every run shows how closely the solver keeps to it.
std::string OpenBoard()
{
    // Crate i sits at column 20, row 10 + 12i, and its switch at column 60, row 70 - 12i. For i =
    // 0 that is row 10 against row 70, 40 columns and 60 rows apart; for i = 4 it is row 58
    // against row 22. The two columns differ and the player stands at column 40, so no cell gets
    // two letters.
    const int side = 82;
    std::vector<std::string> rows(side, std::string());
    std::string text = "{\n\"star3\": 10,\n\"star2\": 20,\n\"star1\": 30,\n\"cameraSize\": 45,\n"
                       "\"cameraHorizontal\": 41,\n\"cameraVertical\": 41,\n\"startPositionX\": 0,\n"
                       "\"startPositionY\": 81\n}\n";
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            // The separator goes before every cell but the first, and an empty cell writes
            // nothing, so each row carries 81 semicolons whatever it holds.
            if (x > 0)
                text += ';';
            for (int i = 0; i < 5; ++i)
            {
                if (y == 10 + 12 * i && x == 20)
                    text += "LBGYR"[i];
                if (y == 70 - 12 * i && x == 60)
                    text += "lbgyr"[i];
            }
            if (y == 40 && x == 40)
                text += 'P';
        }
        text += '\n';
    }
    return text;
}

void KeepTheTimeLimit(benchmark::State& state)
{
    const std::string text = OpenBoard();
    const double limit = 0.1;
    double worst = 0;
    for (auto _ : state)
    {
        const Solver::Result result = Solver::Solve(text, limit);
        // The worst run is kept rather than the mean, since a single overrun is what matters here.
        worst = std::max(worst, result.seconds);
    }
    state.counters["limit_s"] = limit;
    state.counters["worst_s"] = worst;
    // A worst run of 0.103 s against the 0.1 s limit gives 3; a run that ends early gives a
    // negative number.
    state.counters["worst_over_limit_pct"] = (worst / limit - 1) * 100;
}

// Each classic board's search, within this limit.
constexpr double CLASSIC_SECONDS = 60;

struct ClassicRun
{
    std::string tier;
    bool solved = false;
    double seconds = 0;
    long nodes = 0;
    long stored = 0;
    std::size_t bytes = 0;
};
// Filled by SolveClassic as the benchmarks run and read by PrintClassicSummary once they have all
// ended.
std::vector<ClassicRun> classicRuns;

void SolveClassic(benchmark::State& state, const std::string& tier, const GeneratedLevel& level)
{
    Solver::Result result;
    for (auto _ : state)
    {
        result = Solver::Solve(level.text, {.maxSeconds = CLASSIC_SECONDS});
        benchmark::DoNotOptimize(result.nodes);
    }
    state.counters["crates"] = level.crates;
    state.counters["pushes"] = result.pushes ? *result.pushes : -1;
    state.counters["expanded"] = static_cast<double>(result.nodes);
    state.counters["stored"] = static_cast<double>(result.stored);
    // A search too short to register any time would divide by zero, so it reports 0; the bytes
    // counter below does the same when nothing was stored.
    state.counters["expanded_per_s"] =
        result.seconds > 0 ? static_cast<double>(result.nodes) / result.seconds : 0;
    state.counters["bytes_per_stored"] =
        result.stored > 0 ? static_cast<double>(result.bytes) / static_cast<double>(result.stored) : 0;
    state.counters["MiB"] = static_cast<double>(result.bytes) / (1 << 20);
    state.counters["gave_up"] = static_cast<double>(result.gaveUp);
    // The fixed single iteration set in RegisterClassic rules out trial calls, so a board adds one
    // entry per repetition and the summary does not count it twice.
    classicRuns.push_back(
        {tier, result.pushes.has_value(), result.seconds, result.nodes, result.stored, result.bytes});
}

void RegisterClassic(const std::string& tier, const std::vector<GeneratedLevel>& levels)
{
    // The lambda holds its own copies of tier and level, because it runs long after this loop has
    // ended.
    for (const GeneratedLevel& level : levels)
        benchmark::RegisterBenchmark(("Solve/classic/" + level.name).c_str(),
                                     [tier, level](benchmark::State& state)
                                     { SolveClassic(state, tier, level); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}

void PrintClassicSummary(const std::string& tier)
{
    std::vector<double> times; // unsolved boards count as beyond the limit
    int within1 = 0, within10 = 0, solved = 0;
    double seconds = 0, slowest = 0;
    long nodes = 0, stored = 0;
    std::size_t bytes = 0;
    for (const ClassicRun& run : classicRuns)
    {
        if (run.tier != tier)
            continue;
        // An unsolved board enters as 120 s, which sorts it behind the solved ones and lets the
        // median test below recognise it.
        times.push_back(run.solved ? run.seconds : CLASSIC_SECONDS * 2);
        solved += run.solved ? 1 : 0;
        within1 += run.solved && run.seconds <= 1 ? 1 : 0;
        within10 += run.solved && run.seconds <= 10 ? 1 : 0;
        slowest = std::max(slowest, run.solved ? run.seconds : 0);
        // Time, positions and bytes include the unsolved searches, so the rates cover all the work
        // done; only the slowest time is limited to solved boards.
        seconds += run.seconds;
        nodes += run.nodes;
        stored += run.stored;
        bytes += run.bytes;
    }
    // A collection whose boards were all filtered out prints no line, and the median below needs
    // at least one entry.
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper of the two middle times: index 2 of 4.
    const double median = times[times.size() / 2];
    std::printf("classic %s: %zu boards, solved within 1 s %d, 10 s %d, %.0f s %d; median ", tier.c_str(),
                times.size(), within1, within10, CLASSIC_SECONDS, solved);
    if (median > CLASSIC_SECONDS)
        std::printf("beyond %.0f s", CLASSIC_SECONDS);
    else
        std::printf("%.3f s", median);
    std::printf(", slowest solved %.3f s; %.0f positions expanded a second, %.1f bytes a stored position\n",
                slowest, seconds > 0 ? static_cast<double>(nodes) / seconds : 0,
                stored > 0 ? static_cast<double>(bytes) / static_cast<double>(stored) : 0);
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
            std::fprintf(stderr, "SolverBench: cannot read level %d\n", level);
            return 2;
        }
        benchmark::RegisterBenchmark(("Solve/level_" + std::to_string(level)).c_str(),
                                     [level, text = *text](benchmark::State& state)
                                     { SolveLevel(state, level, text); })
            ->Unit(benchmark::kMillisecond);
    }
    const auto collections = GeneratedCollections::All();
    for (const auto& [tier, levels] : collections)
        RegisterClassic(tier, levels);
    benchmark::RegisterBenchmark("Solve/time_limit_0.1s/open_82x82_five_crates", KeepTheTimeLimit)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    // Initialize takes the flags it knows out of argv, so whatever is left is reported as
    // unrecognised and ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // 0 stands for no level yet, as levels count from 1. The map runs in ascending order and the
    // comparison is strict, so the lowest level wins a tie.
    int slowest = 0;
    for (const auto& [level, seconds] : secondsByLevel)
        if (slowest == 0 || seconds > secondsByLevel[slowest])
            slowest = level;
    if (slowest != 0)
        std::printf("slowest level: %d, %.1f ms per solve\n", slowest, secondsByLevel[slowest] * 1000);
    for (const auto& [tier, levels] : collections)
        PrintClassicSummary(tier);
    return 0;
}
