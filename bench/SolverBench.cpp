// Solver time and positions searched for every shipped level; the summary names the slowest.
#include "engine/resources/TextResources.h"
#include "level/LevelCatalog.h"
#include "tools/Solver.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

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
    return 0;
}
