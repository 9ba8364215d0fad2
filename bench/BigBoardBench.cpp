// What a very large board costs: building it, a frame while nothing moves, a frame while the player
// walks, and leaving it. The board is 1000 x 1000 cells with tens of thousands of crates, far beyond
// any shipped level, so that any cost that grows with the board rather than with what changes shows.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "rules/Crate.h"
#include "screens/GameUI.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace
{

constexpr int SIDE = 1000;

std::filesystem::path LevelsFolder()
{
    static const std::filesystem::path folder = []
    {
        auto path =
            std::filesystem::temp_directory_path() / ("crateswitch-big-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        // Walls around; a crate every fourth column of every third row, each with its switch beside it.
        std::ofstream out(path / "level_1.txt");
        out << "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": " << SIDE / 2 + 1
            << ",\n\"cameraHorizontal\": " << SIDE / 2 << ",\n\"cameraVertical\": " << SIDE / 2
            << ",\n\"startPositionX\": 0,\n\"startPositionY\": " << SIDE - 1 << "\n}\n";
        for (int y = 0; y < SIDE; ++y)
        {
            for (int x = 0; x < SIDE; ++x)
            {
                const bool edge = x == 0 || y == 0 || x == SIDE - 1 || y == SIDE - 1;
                out << (edge                         ? "#"
                        : (x == 2 && y == 0 + 2)     ? "P"
                        : (x % 4 == 1 && y % 3 == 1) ? "R"
                        : (x % 4 == 2 && y % 3 == 1) ? "r"
                                                     : " ");
                if (x + 1 < SIDE)
                    out << ";";
            }
            out << "\n";
        }
        return path;
    }();
    return folder;
}

// The level screen with the big board built and started.
struct BigBoard
{
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    BigBoard()
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.levelsDir = LevelsFolder();
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        GameManager::Instance()->SetCurrentLevel(1);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step(3);
    }
};

void BigBoardBuild(benchmark::State& state)
{
    for (auto _ : state)
    {
        BigBoard board;
        state.PauseTiming();
        state.counters["crates"] =
            static_cast<double>(board.session->Runtime().World().FindComponents<Crate>().size());
        board.session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BigBoardBuild)->Unit(benchmark::kMillisecond)->Iterations(2);

void BigBoardFrameAtRest(benchmark::State& state)
{
    BigBoard board;
    for (auto _ : state)
        board.runner->Step();
}
BENCHMARK(BigBoardFrameAtRest)->Unit(benchmark::kMicrosecond);

void BigBoardFrameWhileWalking(benchmark::State& state)
{
    BigBoard board;
    engine::Key keys[] = {engine::Key::Right, engine::Key::Left};
    int turn = 0;
    for (auto _ : state)
    {
        // One step a third of a second: press, then frames until it has been walked.
        board.runner->PressAndReleaseKey(keys[turn++ % 2]);
        board.runner->Step(20);
    }
    state.counters["frames"] = benchmark::Counter(22.0 * state.iterations());
    state.SetItemsProcessed(22 * state.iterations());
}
BENCHMARK(BigBoardFrameWhileWalking)->Unit(benchmark::kMillisecond);

void BigBoardTeardown(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        BigBoard board;
        state.ResumeTiming();
        board.session->Runtime().Scenes().Load(GameUI::MAIN_MENU);
        board.runner->Step();
        state.PauseTiming();
        board.session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BigBoardTeardown)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
