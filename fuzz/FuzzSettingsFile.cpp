// libFuzzer target: the settings file and its backup as a player's disk may hold them. The first
// byte says what stands on disk (the file, its backup, both, or either beside a leftover
// temporary file); the rest is their content. The store opens them as the game does, the game
// manager starts on that store and finishes a level, and then:
// - the progress is held to its meaning (highest level 1 to last + 1, best stars 0 to 3, the
//   total their sum);
// - what the store holds in memory is exactly what it reads back from its own file.
// The same content stands as the level records file too, the player's other file of that folder:
// it opens, takes a finish and reads it back, whatever it held.
// A broken rule aborts, so libFuzzer reports the input.
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/DurableFile.h"
#include "engine/store/SettingsStore.h"
#include "game/GameManager.h"
#include "game/LevelRecords.h"
#include "game/SettingsKeys.h"
#include "level/LevelCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr int LEVEL_COUNT = TileTool::Data::LEVEL_COUNT;

const fs::path& Folder()
{
    static const fs::path folder = []
    {
        engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
        return fs::temp_directory_path() / ("crateswitch-fuzz-settings-" + std::to_string(::getpid()));
    }();
    return folder;
}

void Require(bool holds, const char* rule)
{
    if (!holds)
    {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

void Write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void PlantFiles(const fs::path& file, std::uint8_t mode, const std::string& content)
{
    const std::string half = content.substr(0, content.size() / 2);
    const std::string rest = content.substr(content.size() / 2);
    switch (mode % 5)
    {
    case 0:
        Write(file, content);
        break;
    case 1:
        Write(engine::DurableFile::BackupFile(file), content);
        break;
    case 2:
        Write(file, half);
        Write(engine::DurableFile::BackupFile(file), rest);
        break;
    case 3:
        Write(file, half);
        Write(fs::path(file.string() + ".tmp"), rest);
        break;
    default:
        Write(engine::DurableFile::BackupFile(file), half);
        Write(fs::path(file.string() + ".tmp"), rest);
        break;
    }
}

void CheckProgress(const GameManager& manager, const engine::SettingsStore& store)
{
    Require(manager.MaxLevel() >= 1 && manager.MaxLevel() <= LEVEL_COUNT + 1,
            "MaxLevel within 1 and one past the last level");
    Require(store.GetInt(SettingsKeys::MAX_LEVEL, -1) == manager.MaxLevel(), "MaxLevel stored as held");
    int total = 0;
    for (int level = 1; level <= LEVEL_COUNT; ++level)
    {
        const std::string key = SettingsKeys::LevelStarCount(level);
        if (!store.HasKey(key))
            continue;
        Require(store.HasInt(key), "best stars are whole numbers");
        const int stars = store.GetInt(key);
        Require(stars >= 0 && stars <= GameManager::MAX_STARS, "best stars within 0..3");
        total += stars;
    }
    Require(manager.StarCollectedCount() == total, "the star total is the sum of the best stars");
    Require(store.GetInt(SettingsKeys::STAR_COLLECTED, -1) == total, "the star total is stored");
}

void CheckRecords(const fs::path& folder)
{
    {
        LevelRecords records;
        records.Open(folder);
        records.RecordFinish("fuzz", 2, 4, 2, "rRuR");
    }
    LevelRecords reread;
    reread.Open(folder);
    const LevelRecords::Record* record = reread.Find("fuzz");
    Require(record && record->Solved(), "a finish is kept in the level records");
    Require(record->stars >= 2 && record->stars <= GameManager::MAX_STARS && record->bestPushes <= 2,
            "a level's record is at least the finish it took, within its meaning");
}

std::string Dumped(const engine::SettingsStore& store)
{
    return store.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fs::path& folder = Folder();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    PlantFiles(file, data[0], content);
    PlantFiles(folder / LevelRecords::FILE_NAME, data[0], content);

    {
        engine::Runtime runtime;
        runtime.SetStore(std::make_unique<engine::SettingsStore>(file));
        engine::HeadlessRunner runner(runtime);
        auto& manager = runtime.World().Create("GameManager").Add<GameManager>();
        manager.levelCount = LEVEL_COUNT;
        runner.Step();
        CheckProgress(manager, runtime.Store());

        // Finishing the highest unlocked level (or the last one) with one star.
        manager.SetCurrentLevel(std::min(manager.MaxLevel(), LEVEL_COUNT));
        manager.SetPushCount(1000000);
        manager.GameOver();
        CheckProgress(manager, runtime.Store());

        const std::string held = Dumped(runtime.Store());
        const engine::SettingsStore reread(file);
        Require(Dumped(reread) == held, "the file holds exactly what the store holds");
    }
    CheckRecords(folder);
    fs::remove_all(folder, ignored);
    return 0;
}
