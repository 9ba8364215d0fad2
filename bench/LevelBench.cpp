// What a player feels of the rules: how fast a level builds for its size, and how many simulated
// seconds of play the headless level screen runs per second of wall-clock time.
#include "app/session/GameSession.h"
#include "app/session/LevelReplay.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "screens/controller/GameUI.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

// Times how long the level screen takes to load boards of growing size and how much simulated play
// a scripted replay gets through. The boards are written as text files into a temporary folder,
// and the sessions and the replay are pointed there through levelsDir. The benchmarks share that
// folder but not their files: one writes level_1.txt, the replay level_2.txt, and the two-file
// form keeps to a subfolder.
std::filesystem::path Folder()
{
    // Being static, the path is worked out and its folder made on the first call only; later calls
    // return the same one.
    static const std::filesystem::path folder = []
    {
        // The process id keeps two runs at the same time out of each other's files.
        auto path =
            std::filesystem::temp_directory_path() / ("crateswitch-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// A square board of side n: walls around, crates and switches in a loose pattern, some ice.
std::string GeneratedLevel(int n)
{
    std::string text =
        "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": " + std::to_string(n / 2 + 1) +
        ",\n\"cameraHorizontal\": " + std::to_string(n / 2) +
        ",\n\"cameraVertical\": " + std::to_string(n / 2) +
        ",\n\"startPositionX\": 0,\n\"startPositionY\": " + std::to_string(n - 1) + "\n}\n";
    for (int y = 0; y < n; ++y)
    {
        for (int x = 0; x < n; ++x)
        {
            // The edge is tested first, so walls win over the patterns. With n = 16, cell (3, 2)
            // gets R because 3 % 7 is 3 and 2 % 5 is 2, and the first ice column is x = 11, as x =
            // 0 is wall.
            bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            const char* code = edge                         ? "#"
                               : (x == 1 && y == 1)         ? "P"
                               : (x % 7 == 3 && y % 5 == 2) ? "R"
                               : (x % 7 == 5 && y % 5 == 2) ? "r"
                               : (x % 11 == 0)              ? "I"
                                                            : " ";
            text += code;
            // The separator goes between cells only, so a row does not end in an empty cell.
            if (x + 1 < n)
                text += ";";
        }
        text += "\n";
    }
    return text;
}

void LevelBuild(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the session can read it.
    std::ofstream(Folder() / "level_1.txt") << GeneratedLevel(side);
    GameSession::Options options;
    options.memoryStore = true;
    options.levelsDir = Folder();
    options.paintArt = false;
    GameSession session(options);
    engine::HeadlessRunner runner(session.Runtime());
    session.Start();
    runner.Step();
    GameManager::Instance()->SetCurrentLevel(1);
    // The session's start lies outside the loop; an iteration is the load of the level screen and
    // the one step after it.
    for (auto _ : state)
    {
        session.Runtime().Scenes().Load(GameUI::LEVEL);
        runner.Step();
    }
    state.counters["cells"] = side * side;
}

BENCHMARK(LevelBuild)->Arg(16)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);

// The same boards in the two-file form: the rows alone in Level/, the header as LevelInfo/ JSON.
void TwoFileLevelBuild(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const std::string text = GeneratedLevel(side);
    // The header closes with the first brace followed by a line break, and adding 2 skips both
    // characters. The two parts written below therefore meet without a gap or an overlap.
    const std::size_t rowsStart = text.find("}\n") + 2;
    const std::filesystem::path folder = Folder() / "twofile";
    std::filesystem::create_directories(folder / "Level");
    std::filesystem::create_directories(folder / "LevelInfo");
    std::ofstream(folder / "Level" / "level_1.txt") << text.substr(rowsStart);
    std::ofstream(folder / "LevelInfo" / "level_1.json") << text.substr(0, rowsStart);
    GameSession::Options options;
    options.memoryStore = true;
    options.levelsDir = folder;
    options.twoFileLevels = true;
    options.paintArt = false;
    GameSession session(options);
    engine::HeadlessRunner runner(session.Runtime());
    session.Start();
    runner.Step();
    GameManager::Instance()->SetCurrentLevel(1);
    for (auto _ : state)
    {
        session.Runtime().Scenes().Load(GameUI::LEVEL);
        runner.Step();
    }
    state.counters["cells"] = side * side;
}

BENCHMARK(TwoFileLevelBuild)->Arg(16)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);

void ReplaySpeed(benchmark::State& state)
{
    // A long walk with pushes back and forth over a corridor.
    std::string text =
        "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": 5,\n\"cameraHorizontal\": 5,\n"
        "\"cameraVertical\": 1,\n\"startPositionX\": 0,\n\"startPositionY\": 3\n}\n"
        "#;#;#;#;#;#;#;#;#;#;#;#\n#; ; ; ; ; ; ; ; ; ; ;#\n#;P;R; ; ; ; ; ; ; ; "
        ";#\n#;#;#;#;#;#;#;#;#;#;#;#\n";
    std::ofstream(Folder() / "level_2.txt") << text;
    std::string moves;
    // Each round is 20 moves, so 400 in all, and its eight moves right are matched by eight left
    // to bring the next round back to the same column.
    for (int i = 0; i < 20; ++i)
        moves += "rrrrrrrruulllllllldd";
    double simulated = 0;
    for (auto _ : state)
    {
        LevelReplay::Options options;
        options.level = 2;
        options.moves = moves;
        options.levelsDir = Folder();
        simulated += LevelReplay::Run(options)["simulatedSeconds"].get<double>();
    }
    // The library divides a rate counter by the time it measured for the whole run, which is why
    // the seconds are summed over all iterations: 3 replays of 40 simulated seconds in 2 measured
    // seconds give 60.
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(ReplaySpeed)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
