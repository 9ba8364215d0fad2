#pragma once

#include "engine/app/Runtime.h"

#include <filesystem>
#include <optional>
#include <string>

// One run of the game: the engine's runtime with the game's screens registered, the player's
// settings store (or a fresh one in memory), the level files, the art and the localisation
// tables. The desktop edition, the headless commands and the end-to-end tests all start here.
class GameSession
{
public:
    struct Options
    {
        // Folder of the settings file and the player's other files (Runtime::DataFolder); nothing
        // means the platform's data folder.
        std::optional<std::filesystem::path> dataDir;
        // A settings store in memory only (replays without --data-dir, tests).
        bool memoryStore = false;
        // Level N is read from DIR/level_N.txt instead of the shipped resource; in the two-file
        // form from DIR/Level/level_N.txt and DIR/LevelInfo/level_N.json.
        std::optional<std::filesystem::path> levelsDir;
        // The level screen reads levels in the two-file form (a map and an info file).
        bool twoFileLevels = false;
        // Headless rule runs need no pictures. The others get every picture unpainted: each is
        // painted at the sizes it is drawn at, when it is first drawn.
        bool paintArt = true;
    };

    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Runtime& Runtime() { return runtime; }
    // Loads the main menu, as the app does when it starts.
    void Start();

private:
    void LoadLocalisation();

    engine::Runtime runtime;
};
