// What the deadlock warning costs after a push: the solver's judgement of the board in play, read
// from the real level screen at the start of a few shipped levels, once with its tables built (every
// later push of the level) and once from nothing (the level's first push builds them).
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "screens/aids/BoardReader.h"
#include "screens/controller/GameUI.h"
#include "tools/aids/SolverDeadlocks.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace
{

// The board at rest on the level screen of shipped level `level`.
std::optional<BoardPosition> PositionOf(int level)
{
    GameSession::Options options;
    options.memoryStore = true;
    options.paintArt = false;
    GameSession session(options);
    engine::HeadlessRunner runner(session.Runtime());
    session.Start();
    runner.Step();
    GameManager::Instance()->SetCurrentLevel(level);
    session.Runtime().Scenes().Load(GameUI::LEVEL);
    runner.StepSeconds(1);
    auto* loader = session.Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>();
    if (!loader || !loader->Built() || !loader->builder.Get())
        return std::nullopt;
    return BoardReader::AtRest(*loader->builder.Get());
}

void Judged(benchmark::State& state)
{
    const std::optional<BoardPosition> position = PositionOf(static_cast<int>(state.range(0)));
    if (!position)
    {
        state.SkipWithError("the level did not build");
        return;
    }
    Solver::SolverDeadlocks deadlocks;
    deadlocks.DeadCrates(*position);
    for (auto _ : state)
        benchmark::DoNotOptimize(deadlocks.DeadCrates(*position));
}

void FirstPushOfTheLevel(benchmark::State& state)
{
    const std::optional<BoardPosition> position = PositionOf(static_cast<int>(state.range(0)));
    if (!position)
    {
        state.SkipWithError("the level did not build");
        return;
    }
    for (auto _ : state)
    {
        Solver::SolverDeadlocks deadlocks;
        benchmark::DoNotOptimize(deadlocks.DeadCrates(*position));
    }
}

BENCHMARK(Judged)->Arg(1)->Arg(22)->Arg(48)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstPushOfTheLevel)->Arg(1)->Arg(22)->Arg(48)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
