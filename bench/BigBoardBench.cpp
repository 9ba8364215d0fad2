// What a very large board costs: building it, a frame while nothing moves, a frame while the player
// walks, and leaving it. The board is 1000 x 1000 cells with tens of thousands of crates, far beyond
// any shipped level, so that any cost that grows with the board rather than with what changes shows.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/sdl/AppShell.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/FrameLoop.h"
#include "game/GameManager.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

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
                out << (edge                               ? "#"
                        : (x == SIDE / 2 && y == SIDE / 2) ? "P"
                        : (x % 4 == 1 && y % 3 == 1)       ? "R"
                        : (x % 4 == 2 && y % 3 == 1)       ? "r"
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

    explicit BigBoard(bool paintArt = false)
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.levelsDir = LevelsFolder();
        options.paintArt = paintArt;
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

// Where the player stands.
engine::Vec2 PlayerAt(const BigBoard& board)
{
    const auto players = board.session->Runtime().World().FindComponents<Player>();
    return players.empty() ? engine::Vec2{} : players.front()->Object().Position().XY();
}

// One move, walked to its end.
void Move(BigBoard& board, engine::Key key)
{
    board.runner->PressAndReleaseKey(key);
    board.runner->Step(20);
}

// The first refused move, the first undo and the first redo on the big board, the frames of each
// from its key to its end: the first time the screen answers any of them must not read the whole
// board.
void BigBoardFirstBumpUndoAndRedo(benchmark::State& state)
{
    enum Answer
    {
        BUMP,
        UNDO,
        REDO
    };
    const auto answer = static_cast<Answer>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        BigBoard board;
        // Right, below the crate above, which is then pushed up until the next crate stops it
        // (for the undo and the redo, one step is enough).
        const std::vector<engine::Key> before =
            answer == BUMP ? std::vector{engine::Key::Right, engine::Key::Up, engine::Key::Up}
                           : std::vector{engine::Key::Right};
        for (const engine::Key key : before)
            Move(board, key);
        if (answer == REDO)
        {
            GameManager::Instance()->BackMovement();
            board.runner->Step(20);
        }
        const engine::Vec2 from = PlayerAt(board);
        state.ResumeTiming();
        if (answer == BUMP)
            Move(board, engine::Key::Up);
        else
        {
            if (answer == UNDO)
                GameManager::Instance()->BackMovement();
            else
                GameManager::Instance()->Redo();
            board.runner->Step(20);
        }
        state.PauseTiming();
        if ((answer == BUMP) != PlayerAt(board).NearlyEquals(from))
        {
            state.SkipWithError(answer == BUMP ? "the move was not refused" : "the player did not move");
            break;
        }
        board.session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BigBoardFirstBumpUndoAndRedo)
    ->ArgName("bump0_undo1_redo2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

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

// A frame drawn by the real SDL renderer (the software one, on the offscreen video driver, as on
// a machine without a GPU) while the player walks to and fro in the middle of the board: one
// moving piece. Argument 0 keeps the level's own camera (the board's full height, about a pixel a
// cell); any other value is the camera size of a view centred on the board: 8 is a close view, as a
// big level would be played, 890 shows the whole board.
void BigBoardRealFrameWhileWalking(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    BigBoard board(true);
    engine::Runtime& runtime = board.session->Runtime();
    engine::SdlWindow window("Crate Switch");
    if (!window.IsOpen())
    {
        state.SkipWithError("no window");
        return;
    }
    engine::AppShell shell(runtime, window);
    shell.Attach(true);
    shell.UpdateView();
    if (state.range(0) > 0)
    {
        engine::Camera* camera = runtime.World().FindComponent<engine::Camera>();
        if (!camera)
        {
            state.SkipWithError("no camera");
            return;
        }
        camera->SetOrthographicSize(static_cast<float>(state.range(0)));
        camera->Object().SetPosition({SIDE / 2.0f, SIDE / 2.0f, -10});
    }
    // Textures and texts are made in the first frames.
    for (int i = 0; i < 5; ++i)
    {
        board.runner->Step();
        shell.PresentDrawn();
    }
    engine::Key keys[] = {engine::Key::Right, engine::Key::Left};
    long frame = 0, drawn = 0;
    for (auto _ : state)
    {
        // One step a third of a second: the player is on the move in almost every frame.
        const engine::Key key = keys[(frame / 20) % 2];
        if (frame % 20 == 0)
            runtime.GetInput().KeyDown(key);
        else if (frame % 20 == 1)
            runtime.GetInput().KeyUp(key);
        ++frame;
        board.runner->Step();
        // As the desktop loop: a frame that showed nothing new asks whether the loop may rest.
        if (shell.PresentDrawn())
            ++drawn;
        else
            benchmark::DoNotOptimize(shell.WantsFrames());
    }
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BigBoardRealFrameWhileWalking)->Arg(0)->Arg(8)->Arg(890)->Unit(benchmark::kMillisecond);

// Right after an object came and went (as an animation's short-lived piece does): finding
// components of one kind, and a whole headless frame.
void BigBoardAfterAnObjectCame(benchmark::State& state)
{
    BigBoard board;
    engine::Scene& world = board.session->Runtime().World();
    for (auto _ : state)
    {
        state.PauseTiming();
        world.Destroy(world.Create("mark"));
        world.RemoveDestroyed();
        state.ResumeTiming();
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(world.FindComponent<engine::Camera>());
        else
            board.runner->Step();
    }
}
BENCHMARK(BigBoardAfterAnObjectCame)->ArgName("frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Whether the loop may rest, as the desktop loop asks after every frame.
void BigBoardWantsNextFrame(benchmark::State& state)
{
    BigBoard board;
    for (auto _ : state)
        benchmark::DoNotOptimize(board.session->Runtime().Loop().WantsNextFrame());
}
BENCHMARK(BigBoardWantsNextFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
