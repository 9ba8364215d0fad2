// libFuzzer target: one level as a level maker or a hostile hand may write it, read as the game
// and the level tools read it, then played with the pointer. The input is
//     LEVEL [0x00 POINTER]
// where LEVEL is a single-file level text or, when it holds the byte 0x1E, the two-file form: the
// info file before that byte and the map after it. The text is parsed as the tools parse it
// (header or info file, rows, the solver's board and rules), then played on the real level screen,
// headless: the level start has the builder build it, and the pointer plays on the board (see
// PlayPointer), through the same path a mouse over the window takes. The level limits
// (TileTool::Data::LevelContents, engine::TextResources::MAX_FILE_BYTES) are reached by inputs as
// long as the run's -max_len allows; fuzz/large-seeds writes inputs at and beyond each of them.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/TextResources.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "layouts/GameScenes.h"
#include "level/BuiltBoard.h"
#include "level/LevelLoader.h"
#include "level/LevelText.h"
#include "level/TileToolBuilder.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{

constexpr char INFO_END = 0x1E;
constexpr char LEVEL_END = 0x00;
// The most pointer events one input plays. Each costs a few frames and, for a cell the player
// cannot reach on an open board, a walk's whole search (WalkRoute::MAX_CELLS cells), which under
// the sanitizers takes over half a second; the pointer also plays only on levels of at most
// MAX_POINTER_LEVEL_BYTES, as a board near the limits makes every frame long.
constexpr std::size_t MAX_POINTER_EVENTS = 4;
constexpr std::size_t MAX_POINTER_LEVEL_BYTES = 1 << 16;
constexpr std::size_t POINTER_EVENT_BYTES = 5;

// One game for the whole run (making a session costs far more than a level load, and only one
// runtime may exist at a time); each input sets the form its level screen reads.
struct Game
{
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    Game()
    {
        folder =
            std::filesystem::temp_directory_path() / ("crateswitch-fuzz-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Level");
        std::filesystem::create_directories(folder / "LevelInfo");
        engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
    }
    ~Game()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // As GameSession sets a form up: where the level files are read and which level screen is
    // laid out.
    void UseForm(bool twoFile)
    {
        engine::Runtime& runtime = session->Runtime();
        runtime.Resources().OverrideFolder("Level/", twoFile ? folder / "Level" : folder);
        runtime.Resources().OverrideFolder("LevelInfo/", folder / "LevelInfo");
        GameScenes::Register(runtime.Scenes(), twoFile);
    }
};

Game& TheGame()
{
    static Game game;
    return game;
}

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void ReadAsTheToolsDo(const std::string& text)
{
    // The tools read a level file as the game does, and refuse one of this size unread.
    if (text.size() > engine::TextResources::MAX_FILE_BYTES)
        return;
    try
    {
        TileTool::Data::LevelText::Parse(text);
    }
    catch (const TileTool::Data::LevelFormatError&)
    {
        return;
    }
    try
    {
        const Solver::Board board = Solver::Board::FromText(text);
        const Solver::PushRules rules(board);
        rules.Start();
    }
    catch (const std::invalid_argument&)
    {
    }
}

// A 16-bit number of the input as a canvas coordinate from one canvas before the canvas to one
// after it: a mouse held down may leave the window.
float CanvasCoordinate(const std::uint8_t* bytes, float side)
{
    const int value = bytes[0] << 8 | bytes[1];
    return static_cast<float>(value) / 65535.0f * 3 * side - side;
}

// A 16-bit number of the input as a grid coordinate, reaching a little beyond the grid's limits.
int GridCoordinate(const std::uint8_t* bytes)
{
    const int value = static_cast<std::int16_t>(bytes[0] << 8 | bytes[1]);
    return value * 2 + (bytes[1] & 1);
}

// Five bytes an event: what it is, then two 16-bit numbers. A tap (finger down and up) or the
// mouse at rest at a canvas point, a drag across the board, or a tap told straight to the player
// at a grid cell (as the board's taps tell it the cell under a finger).
void PlayPointer(Game& game, const std::uint8_t* data, std::size_t size)
{
    engine::Runtime& runtime = game.session->Runtime();
    const engine::Vec2 canvas = runtime.Ui().CanvasSize();
    for (std::size_t event = 0; event < MAX_POINTER_EVENTS && size >= POINTER_EVENT_BYTES; ++event)
    {
        const engine::Vec2 point{CanvasCoordinate(data + 1, canvas.x), CanvasCoordinate(data + 3, canvas.y)};
        switch (data[0] % 4)
        {
        case 0:
            game.runner->Tap(point);
            break;
        case 1:
            runtime.GetInput().SetMousePosition(point);
            break;
        case 2:
            game.runner->FingerDown(canvas * 0.5f);
            game.runner->Step();
            game.runner->FingerMove(point);
            game.runner->Step();
            game.runner->FingerUp(point);
            break;
        default:
            // Looked up again for every event: a tap before may have left the screen.
            if (Player* player = runtime.World().FindComponent<Player>())
                player->Tap({GridCoordinate(data + 1), GridCoordinate(data + 3)});
            break;
        }
        game.runner->Step(3);
        data += POINTER_EVENT_BYTES;
        size -= POINTER_EVENT_BYTES;
    }
}

// The board the player aids read: the two-file loader writes its level in the single-file form.
void ReadTheBuiltBoard(engine::Runtime& runtime)
{
    if (const LevelLoader* loader = runtime.World().FindComponent<LevelLoader>();
        loader && loader->LevelReady())
        ReadAsTheToolsDo(loader->LevelText());
}

void Play(bool twoFile, const std::string& level, const std::uint8_t* pointer, std::size_t pointerSize)
{
    Game& game = TheGame();
    game.UseForm(twoFile);
    if (twoFile)
    {
        const std::size_t end = level.find(INFO_END);
        const std::string info = level.substr(0, end);
        try
        {
            TileTool::Data::LevelText::ReadInfo(info);
        }
        catch (const TileTool::Data::LevelFormatError&)
        {
        }
        Write(game.folder / "LevelInfo" / "level_1.json", info);
        Write(game.folder / "Level" / "level_1.txt", level.substr(end + 1));
    }
    else
    {
        ReadAsTheToolsDo(level);
        Write(game.folder / "level_1.txt", level);
    }
    GameManager::Instance()->SetCurrentLevel(1);
    engine::Runtime& runtime = game.session->Runtime();
    runtime.GetInput().SetMousePosition({-1, -1});
    runtime.Scenes().Load(GameUI::LEVEL);
    game.runner->Step(4);
    ReadTheBuiltBoard(runtime);
    if (level.size() <= MAX_POINTER_LEVEL_BYTES)
        PlayPointer(game, pointer, pointerSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, LEVEL_END, size));
    const std::size_t levelSize = end ? static_cast<std::size_t>(end - data) : size;
    const std::string level(reinterpret_cast<const char*>(data), levelSize);
    const std::size_t pointerStart = end ? levelSize + 1 : size;
    Play(level.find(INFO_END) != std::string::npos, level, data + pointerStart, size - pointerStart);
    return 0;
}
