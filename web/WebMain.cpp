// The browser edition: the whole game on a page, its settings in the browser's storage. Besides
// main, the page finds a few hooks on the module (crateswitch_state and friends) that read the
// game as the headless driver prints it, for the page's own tests and for debugging.
#include "app/session/Driver.h"
#include "app/session/GameSession.h"
#include "app/session/LevelReplay.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/store/DurableFile.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "engine/web/BrowserApp.h"
#include "engine/web/BrowserPlatform.h"
#include "engine/web/BrowserStorage.h"

#include <emscripten.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

constexpr const char* DATA_FOLDER = "/data";

// Everything the browser keeps calling into lives on the heap for the page's whole life: main
// returns long before the first frame.
struct WebGame
{
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::BrowserApp> app;
};

WebGame* game = nullptr;
// The last answer of a hook, kept until the next call so the page can read it.
std::string answer;

void Fail(const std::string& why)
{
    engine::Log::Error(why);
    EM_ASM(
        {
            if (Module.onGameEvent)
                Module.onGameEvent("failed", UTF8ToString($0));
        },
        why.c_str());
}

void StartGame()
{
    game = new WebGame;
    game->window = std::make_unique<engine::SdlWindow>("Crate Switch");
    if (!game->window->IsOpen())
    {
        Fail("The game cannot draw on this page: " + game->window->Error());
        return;
    }
    try
    {
        // Every player file (the settings and the files of their own beside them) is copied to
        // the browser's storage after each change.
        engine::DurableFile::SetOnWritten(&engine::BrowserStorage::Sync);
        GameSession::Options options;
        options.dataDir = DATA_FOLDER;
        game->session = std::make_unique<GameSession>(options);
        engine::Runtime& runtime = game->session->Runtime();
        runtime.SetPlatform(std::make_unique<engine::BrowserPlatform>(game->window.get()));
        // Opening the store may have set a damaged file aside or restored the backup.
        engine::BrowserStorage::Sync();
        game->session->Start();
        game->app = std::make_unique<engine::BrowserApp>(runtime, *game->window);
        game->app->Start();
    }
    catch (const std::exception& error)
    {
        Fail(std::string("The game could not start: ") + error.what());
    }
}

bool Running()
{
    return game && game->app;
}

} // namespace

extern "C"
{

    // The level on show as the driver's `state` command prints it, or "null" off the level screen;
    // "unsettled" tells whether the player or a crate is on its way at this moment.
    EMSCRIPTEN_KEEPALIVE const char* crateswitch_state()
    {
        answer = "null";
        if (Running())
            answer = LevelReplay::DescribeLevel(LevelReplay::LevelMoving(), game->app->GameSeconds()).dump();
        return answer.c_str();
    }

    // The widgets on show, in drawing order, as a JSON array of the driver's `dump` lines.
    EMSCRIPTEN_KEEPALIVE const char* crateswitch_widgets()
    {
        nlohmann::ordered_json widgets = nlohmann::ordered_json::array();
        if (Running())
            for (const engine::Widget* widget : game->session->Runtime().Ui().DrawOrder())
                widgets.push_back(Driver::Describe(*widget));
        answer = widgets.dump();
        return answer.c_str();
    }

    // The settings store, as the driver's `store` command prints it.
    EMSCRIPTEN_KEEPALIVE const char* crateswitch_store()
    {
        answer = Running() ? game->session->Runtime().Store().ToJson().dump() : "null";
        return answer.c_str();
    }

    // {"frames": presented frames, "seconds": game time run, "screen": build index, "splashDone": whether the
    // start-up splash has gone (touches count from then on), "sound": whether the sound output is open,
    // "saving": write-backs not yet finished, "canvas": the canvas's [width, height] in design units, which
    // follows the page's shape}
    EMSCRIPTEN_KEEPALIVE const char* crateswitch_status()
    {
        nlohmann::ordered_json status;
        status["frames"] = Running() ? game->app->FramesPresented() : 0;
        status["seconds"] = Running() ? game->app->GameSeconds() : 0.0;
        status["screen"] = Running() ? game->session->Runtime().Scenes().CurrentIndex() : -1;
        status["splashDone"] = Running() && game->session->Runtime().SplashFinished();
        status["sound"] = Running() && game->app->SoundOpen();
        status["saving"] = engine::BrowserStorage::Pending();
        const engine::Vec2 canvas = Running() ? game->session->Runtime().Ui().CanvasSize() : engine::Vec2{};
        status["canvas"] = {canvas.x, canvas.y};
        answer = status.dump();
        return answer.c_str();
    }

    // The browser's back navigation.
    EMSCRIPTEN_KEEPALIVE void crateswitch_back()
    {
        if (Running())
            game->app->Back();
    }

} // extern "C"

int main()
{
    engine::BrowserStorage::Mount(DATA_FOLDER, &StartGame);
    return 0;
}
