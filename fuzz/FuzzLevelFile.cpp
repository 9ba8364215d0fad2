// libFuzzer target: one level file, read as the game and the level tools read it. The text is
// parsed as the tools parse it (header, rows, the solver's board and rules), then played on the
// real level screen, headless: the level start has the builder build it, the floor is laid and a
// few frames run, so crates on arrows start their rides.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "level/LevelText.h"
#include "screens/controller/GameUI.h"
#include "tools/Board.h"
#include "tools/PushRules.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{

// One game for the whole run: making the session costs far more than a level load.
struct Game
{
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    Game()
    {
        folder =
            std::filesystem::temp_directory_path() / ("crateswitch-fuzz-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
        GameSession::Options options;
        options.memoryStore = true;
        options.levelsDir = folder;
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
};

Game& TheGame()
{
    static Game game;
    return game;
}

void ReadAsTheToolsDo(const std::string& text)
{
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

void PlayAsTheGameDoes(const std::string& text)
{
    Game& game = TheGame();
    std::ofstream(game.folder / "level_1.txt", std::ios::binary | std::ios::trunc) << text;
    GameManager::Instance()->SetCurrentLevel(1);
    game.session->Runtime().Scenes().Load(GameUI::LEVEL);
    game.runner->Step(4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAsTheToolsDo(text);
    PlayAsTheGameDoes(text);
    return 0;
}
