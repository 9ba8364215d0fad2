// Solver time and positions searched for every shipped level, and for two generated collections of
// classic boards (small and medium): positions expanded a second, bytes a stored position. The
// summary names the slowest shipped level and tells each collection's solved share and times.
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

std::map<int, double> secondsByLevel;

void SolveLevel(benchmark::State& state, int level, const std::string& text)
{
    Solver::Result result;
    double total = 0;
    for (auto _ : state)
    {
        result = Solver::Solve(text, 60);
        benchmark::DoNotOptimize(result.nodes);
        total += result.seconds;
    }
    state.counters["pushes"] = result.pushes ? *result.pushes : -1;
    state.counters["positions"] = static_cast<double>(result.nodes);
    if (state.iterations() > 0)
        secondsByLevel[level] = total / static_cast<double>(state.iterations());
}

// An open 82 x 82 board with five crates far from their switches: far too large to solve within
// the limit, so every run shows how closely the solver keeps to it.
std::string OpenBoard()
{
    const int side = 82;
    std::vector<std::string> rows(side, std::string());
    std::string text = "{\n\"star3\": 10,\n\"star2\": 20,\n\"star1\": 30,\n\"cameraSize\": 45,\n"
                       "\"cameraHorizontal\": 41,\n\"cameraVertical\": 41,\n\"startPositionX\": 0,\n"
                       "\"startPositionY\": 81\n}\n";
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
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
        worst = std::max(worst, result.seconds);
    }
    state.counters["limit_s"] = limit;
    state.counters["worst_s"] = worst;
    state.counters["worst_over_limit_pct"] = (worst / limit - 1) * 100;
}

// Each classic board's search, within this limit.
constexpr double CLASSIC_SECONDS = 20;

struct ClassicRun
{
    std::string tier;
    bool solved = false;
    double seconds = 0;
};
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
    state.counters["expanded_per_s"] =
        result.seconds > 0 ? static_cast<double>(result.nodes) / result.seconds : 0;
    state.counters["bytes_per_stored"] =
        result.stored > 0 ? static_cast<double>(result.bytes) / static_cast<double>(result.stored) : 0;
    state.counters["MiB"] = static_cast<double>(result.bytes) / (1 << 20);
    state.counters["gave_up"] = static_cast<double>(result.gaveUp);
    classicRuns.push_back({tier, result.pushes.has_value(), result.seconds});
}

void RegisterClassic(const std::string& tier, const std::vector<GeneratedLevel>& levels)
{
    for (const GeneratedLevel& level : levels)
        benchmark::RegisterBenchmark(("Solve/classic/" + level.name).c_str(),
                                     [tier, level](benchmark::State& state)
                                     { SolveClassic(state, tier, level); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}

void PrintClassicSummary()
{
    for (const char* tier : {"small", "medium"})
    {
        std::vector<double> times;
        int boards = 0;
        for (const ClassicRun& run : classicRuns)
            if (run.tier == tier)
            {
                ++boards;
                if (run.solved)
                    times.push_back(run.seconds);
            }
        if (boards == 0)
            continue;
        std::sort(times.begin(), times.end());
        std::printf("classic %s: %zu of %d solved within %.0f s", tier, times.size(), boards,
                    CLASSIC_SECONDS);
        if (!times.empty())
            std::printf(", median %.3f s, slowest solved %.3f s", times[times.size() / 2], times.back());
        std::printf("\n");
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
            std::fprintf(stderr, "SolverBench: cannot read level %d\n", level);
            return 2;
        }
        benchmark::RegisterBenchmark(("Solve/level_" + std::to_string(level)).c_str(),
                                     [level, text = *text](benchmark::State& state)
                                     { SolveLevel(state, level, text); })
            ->Unit(benchmark::kMillisecond);
    }
    RegisterClassic("small", GeneratedCollections::Small());
    RegisterClassic("medium", GeneratedCollections::Medium());
    benchmark::RegisterBenchmark("Solve/time_limit_0.1s/open_82x82_five_crates", KeepTheTimeLimit)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    int slowest = 0;
    for (const auto& [level, seconds] : secondsByLevel)
        if (slowest == 0 || seconds > secondsByLevel[slowest])
            slowest = level;
    if (slowest != 0)
        std::printf("slowest level: %d, %.1f ms per solve\n", slowest, secondsByLevel[slowest] * 1000);
    PrintClassicSummary();
    return 0;
}
