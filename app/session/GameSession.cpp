/*
 * Turns an engine runtime into a runnable game. The constructor attaches the settings store,
 * redirects level paths when a folder is given, adds the pictures, loads the texts, sets up the
 * adverts and registers the screens. The texts depend on the store being in place, because the
 * chosen language is read from it. No screen is loaded until Start asks for the main menu, so a
 * caller can still adjust the runtime in between.
 */
#include "app/session/GameSession.h"

#include "art/ArtPainter.h"
#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/TextResources.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "game/SettingsKeys.h"
#include "layouts/GameLanguages.h"
#include "layouts/GameScenes.h"
#include "layouts/KeptManagers.h"
#include "screens/controller/GameUI.h"

GameSession::GameSession(const Options& options)
{
    if (!options.memoryStore)
    {
        auto file =
            options.dataDir ? *options.dataDir / "settings.json" : engine::SettingsStore::DefaultFile();
        runtime.SetStore(std::make_unique<engine::SettingsStore>(file));
        // Taken from the settings file's path, so the other player files sit beside it whether or
        // not dataDir was given.
        runtime.SetDataFolder(file.parent_path());
    }
    if (options.levelsDir && options.twoFileLevels)
    {
        runtime.Resources().OverrideFolder("Level/", *options.levelsDir / "Level");
        runtime.Resources().OverrideFolder("LevelInfo/", *options.levelsDir / "LevelInfo");
    }
    else if (options.levelsDir)
        runtime.Resources().OverrideFolder("Level/", *options.levelsDir);
    if (options.paintArt)
        Art::ArtPainter::AddAll(runtime.Pictures());
    LoadLocalisation();
    KeptManagers::SetUpAdService(runtime.Ads());
    GameScenes::Register(runtime.Scenes(), options.twoFileLevels);
}

GameSession::~GameSession() = default;

void GameSession::LoadLocalisation()
{
    engine::Localisation& text = runtime.Texts();
    for (const std::string& language : GameLanguages::Names())
    {
        const std::string path = "Localisation/" + language;
        auto table = runtime.Resources().Load(path);
        // A language without a table is passed over, and a malformed one is logged below; neither
        // stops the rest from loading.
        if (!table)
            continue;
        try
        {
            text.AddTable(*table);
        }
        catch (const engine::JsonError& error)
        {
            engine::Log::Error("Localisation table \"" + path + "\" skipped: " + error.what());
        }
    }
    // An empty value counts as no choice and leaves the current language as it is.
    const std::string stored = runtime.Store().GetString(SettingsKeys::LANGUAGE);
    if (!stored.empty())
        text.SetCurrentLanguage(stored);
}

void GameSession::Start()
{
    runtime.Scenes().LoadNow(GameUI::MAIN_MENU);
}
