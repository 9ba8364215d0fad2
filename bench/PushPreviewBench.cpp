// What the push preview costs. Foreseeing one push walks the floor rules and the blocking test cell
// by cell, so its cost grows with the trail: a 1000-cell slide over ice, a 1600-cell ride along a
// snake of arrows, and every push the crates of a shipped ice-and-arrows level offer. The frame
// benchmarks show what a frame costs while the pointer rests on a crate and the trail is foreseen
// again in every frame, beside the same frame without it.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/GameManager.h"
#include "game/SettingsKeys.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "rules/PushPreview.h"
#include "screens/aids/PushTrail.h"
#include "screens/controller/GameUI.h"
#include "screens/controls/Clickable.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int ICE_LENGTH = 1000;
constexpr int SNAKE_SIDE = 40;

std::string Header(double cameraSize, double x, double y, int startY)
{
    return "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": " + std::to_string(cameraSize) +
           ",\n\"cameraHorizontal\": " + std::to_string(x) + ",\n\"cameraVertical\": " + std::to_string(y) +
           ",\n\"startPositionX\": 0,\n\"startPositionY\": " + std::to_string(startY) + "\n}\n";
}

std::string Row(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += (i ? ";" : "") + cells[i];
    return row + "\n";
}

// One row: the player, a crate, then a long run of ice to the far wall.
std::string LongIce()
{
    std::vector<std::string> wall(ICE_LENGTH + 4, "#");
    std::vector<std::string> play = {"#", "P", "R"};
    for (int i = 0; i < ICE_LENGTH; ++i)
        play.push_back("I");
    play.push_back("#");
    return Header(ICE_LENGTH * 0.6, ICE_LENGTH / 2.0, 1.5, 2) + Row(wall) + Row(play) + Row(wall);
}

// The crate is pushed onto the first arrow of a snake that runs right along one row, down, left
// along the next, down, and so on, and leaves it onto plain floor at the bottom.
std::string ArrowSnake()
{
    const int width = SNAKE_SIDE + 4;
    std::string text = Header(SNAKE_SIDE, width / 2.0, SNAKE_SIDE / 2.0, SNAKE_SIDE + 2);
    text += Row(std::vector<std::string>(width, "#"));
    for (int r = 0; r < SNAKE_SIDE; ++r)
    {
        std::vector<std::string> row(width, " ");
        row.front() = row.back() = "#";
        const bool right = r % 2 == 0;
        for (int x = 3; x < 3 + SNAKE_SIDE; ++x)
            row[x] = right ? ">" : "<";
        row[right ? 3 + SNAKE_SIDE - 1 : 3] = "V";
        if (r == 0)
        {
            row[1] = "P";
            row[2] = "R";
        }
        text += Row(row);
    }
    text += Row(std::vector<std::string>(width, " "));
    text += Row(std::vector<std::string>(width, "#"));
    return text;
}

// The level screen with one level built and started, swipes the scheme, every first meeting had.
struct Board
{
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
    TileTool::Builder::TileToolBuilder* builder = nullptr;

    // `levelText` empty: the shipped level `level`.
    Board(const std::string& levelText, int level)
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        if (!levelText.empty())
        {
            folder = std::filesystem::temp_directory_path() /
                     ("crateswitch-preview-" + std::to_string(::getpid()) + "-" + std::to_string(level));
            std::filesystem::create_directories(folder);
            std::ofstream(folder / ("level_" + std::to_string(level) + ".txt")) << levelText;
            options.levelsDir = folder;
        }
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        for (const char* key : {SettingsKeys::MET_COLOURS, SettingsKeys::MET_ICE, SettingsKeys::MET_HOLES,
                                SettingsKeys::MET_ARROWS})
            session->Runtime().Store().SetString(key, SettingsKeys::TRUE_TEXT);
        GameManager::Instance()->SetIsSwipeControl(true);
        GameManager::Instance()->SetIsOnscreenControl(false);
        GameManager::Instance()->SetCurrentLevel(level);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step(3);
        auto* loader = session->Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>();
        builder = loader && loader->Built() ? loader->builder.Get() : nullptr;
    }
    ~Board()
    {
        runner.reset();
        session.reset();
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    Player& ThePlayer() const { return *builder->player.Get(); }
    std::vector<Crate*> Crates() const { return session->Runtime().World().FindComponents<Crate>(); }
    Crate* CrateAt(engine::Cell cell) const
    {
        for (Crate* crate : Crates())
            if (engine::CellUnder(crate->Object().Position()) == cell)
                return crate;
        return nullptr;
    }
};

void Trace(benchmark::State& state, const std::string& level, engine::Cell crateCell, engine::Direction way)
{
    Board board(level, 1);
    Crate* crate = board.CrateAt(crateCell);
    if (!crate)
    {
        state.SkipWithError("no crate where the board puts it");
        return;
    }
    std::size_t cells = 0;
    for (auto _ : state)
    {
        auto trail = PushPreview::Of(*crate, way, board.ThePlayer());
        cells = trail ? trail->cells.size() : 0;
        benchmark::DoNotOptimize(trail);
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(static_cast<std::int64_t>(cells) * state.iterations());
}

void PreviewLongIce(benchmark::State& state)
{
    Trace(state, LongIce(), {2, 1}, engine::Direction::Right);
}
BENCHMARK(PreviewLongIce)->Unit(benchmark::kMicrosecond);

void PreviewArrowSnake(benchmark::State& state)
{
    Trace(state, ArrowSnake(), {2, SNAKE_SIDE + 1}, engine::Direction::Right);
}
BENCHMARK(PreviewArrowSnake)->Unit(benchmark::kMicrosecond);

// Every push of every free crate of shipped level 38 (ice, arrows, holes), one trail an item.
void PreviewShippedLevel38(benchmark::State& state)
{
    Board board("", 38);
    if (!board.builder)
    {
        state.SkipWithError("level 38 did not build");
        return;
    }
    std::size_t trails = 0;
    for (auto _ : state)
        for (Crate* crate : board.Crates())
            for (engine::Direction way : engine::DIRECTIONS)
            {
                auto trail = PushPreview::Of(*crate, way, board.ThePlayer());
                benchmark::DoNotOptimize(trail);
                ++trails;
            }
    state.SetItemsProcessed(static_cast<std::int64_t>(trails));
}
BENCHMARK(PreviewShippedLevel38)->Unit(benchmark::kMicrosecond);

// A frame on the long ice board with the pointer resting on the crate (the trail is foreseen again
// in the frame) and with it resting elsewhere.
void Frame(benchmark::State& state, bool onCrate)
{
    Board board(LongIce(), 1);
    auto point = Clickable::CanvasPointOf({2.5f, 1.5f});
    if (!point)
    {
        state.SkipWithError("no camera");
        return;
    }
    board.session->Runtime().GetInput().SetMousePosition(onCrate ? *point : engine::Vec2{540, 1700});
    board.runner->Step();
    auto* trail = board.session->Runtime().World().FindComponent<PushTrail>();
    const bool shown = trail && trail->Shown().has_value();
    if (shown != onCrate)
    {
        state.SkipWithError("the trail is not shown as the pointer asks");
        return;
    }
    for (auto _ : state)
        board.runner->Step();
}

void FrameWithTrailLongIce(benchmark::State& state)
{
    Frame(state, true);
}
BENCHMARK(FrameWithTrailLongIce)->Unit(benchmark::kMicrosecond);

void FrameWithoutTrailLongIce(benchmark::State& state)
{
    Frame(state, false);
}
BENCHMARK(FrameWithoutTrailLongIce)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
