#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/sdl/render/SceneRenderer.h"
#include "engine/time/FrameLoop.h"
#include "game/GameManager.h"
#include "rules/Crate.h"
#include "screens/controller/GameUI.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

double PeakMegabytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

fs::path GameBinary()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "crateswitch";
}

// An off-screen target as the desktop window would be: the software renderer on a surface.
class OffscreenTarget
{
public:
    OffscreenTarget(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr)
    {
    }
    ~OffscreenTarget()
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
    SDL_Renderer* Renderer() const { return renderer; }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// The whole program as a player starts it, under the display when there is one and SDL's
// offscreen driver otherwise: the time is the program's own report of its first presented frame
// after start; "process_ms" is the whole run to its exit, "child_peak_mb" the largest resident
// size any run reached.
void ProcessStartToFirstFrame(benchmark::State& state)
{
    const fs::path binary = GameBinary();
    const fs::path data = fs::temp_directory_path() / "crateswitch-startup-bench";
    fs::create_directories(data);
    std::vector<std::string> args = {binary.string(), "--exit-after-frames", "1", "--data-dir",
                                     data.string()};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    double processSeconds = 0;
    for (auto _ : state)
    {
        int output[2];
        if (pipe(output) != 0)
        {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        std::string report;
        char buffer[256];
        for (ssize_t got; spawned == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<std::size_t>(got));
        close(output[0]);
        int status = 0;
        if (spawned == 0)
            waitpid(child, &status, 0);
        processSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto at = report.find("the first ");
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos)
        {
            state.SkipWithError("crateswitch --exit-after-frames 1 failed");
            break;
        }
        state.SetIterationTime(std::stod(report.substr(at + 10)) / 1000);
    }
    if (state.iterations() > 0)
        state.counters["process_ms"] = processSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["child_peak_mb"] = PeakMegabytes(RUSAGE_CHILDREN);
}
BENCHMARK(ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// In the process: the game session (art painted, screens registered), the main menu loaded, and its
// first frame run and drawn off-screen at the window's default size.
void SessionToFirstDrawnFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        GameSession::Options options;
        options.memoryStore = true;
        GameSession session(options);
        OffscreenTarget target(540, 960);
        engine::SceneRenderer renderer(target.Renderer());
        engine::Runtime& runtime = session.Runtime();
        runtime.Loop().SetRenderer([&] { renderer.Draw(runtime); });
        session.Start();
        runtime.Loop().RunFrame(1.0 / 60);
        runtime.Loop().SetRenderer({});
    }
    state.counters["peak_mb"] = PeakMegabytes(RUSAGE_SELF);
}
BENCHMARK(SessionToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

// A square board of `side` cells: walls round the edge, a crate on every third cell of every
// other row with its switch in the next row, the player in a corner.
fs::path WriteBusyLevel(int side)
{
    const fs::path folder = fs::temp_directory_path() / "crateswitch-busy-level";
    fs::create_directories(folder);
    std::ofstream out(folder / "level_1.txt");
    const float centre = static_cast<float>(side) / 2;
    out << "{\n\"star3\": 1000,\n\"star2\": 2000,\n\"star1\": 3000,\n\"cameraSize\": " << side * 0.9f
        << ",\n\"cameraHorizontal\": " << centre << ",\n\"cameraVertical\": " << centre
        << ",\n\"startPositionX\": 0,\n\"startPositionY\": " << side - 1 << "\n}\n";
    const char* crates = "LBGYR";
    const char* switches = "lbgyr";
    for (int row = 0; row < side; ++row)
    {
        for (int column = 0; column < side; ++column)
        {
            if (column > 0)
                out << ';';
            const bool edge = row == 0 || column == 0 || row == side - 1 || column == side - 1;
            if (edge)
                out << '#';
            else if (row == 1 && column == 1)
                out << 'P';
            else if (row % 4 == 2 && column % 3 == 1)
                out << crates[(row + column) % 5];
            else if (row % 4 == 3 && column % 3 == 1)
                out << switches[(row - 1 + column) % 5];
            else if (row % 4 == 0 && column % 5 == 2)
                out << 'I';
        }
        out << '\n';
    }
    return folder;
}

// One frame of a busy level: the frame loop (crates, player, routines) and its drawing, off-screen
// at the given output width (portrait 9:16). CPU time per frame is what the desktop edition pays on top of
// presenting.
void BusyLevelFrame(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    GameSession::Options options;
    options.memoryStore = true;
    options.levelsDir = WriteBusyLevel(side);
    GameSession session(options);
    engine::Runtime& runtime = session.Runtime();
    engine::HeadlessRunner runner(runtime);
    session.Start();
    runner.Step();
    if (GameManager* manager = GameManager::Instance())
        manager->SetCurrentLevel(1);
    runtime.Scenes().Load(GameUI::LEVEL);
    runner.Step(10);
    const auto crates = runtime.World().FindComponents<Crate>().size();
    if (crates == 0)
    {
        state.SkipWithError("the busy level did not build");
        return;
    }
    // Width 0 runs the frames without drawing, to tell the game's share from the drawing's.
    OffscreenTarget target(std::max(width, 1), std::max(width, 1) * 16 / 9);
    engine::SceneRenderer renderer(target.Renderer());
    if (width > 0)
        runtime.Loop().SetRenderer([&] { renderer.Draw(runtime); });
    for (auto _ : state)
        runtime.Loop().RunFrame(1.0 / 60);
    runtime.Loop().SetRenderer({});
    state.counters["crates"] = static_cast<double>(crates);
    state.counters["peak_mb"] = PeakMegabytes(RUSAGE_SELF);
}
BENCHMARK(BusyLevelFrame)
    ->Args({40, 0})
    ->Args({12, 540})
    ->Args({40, 540})
    ->Args({40, 1080})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
