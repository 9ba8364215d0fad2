#pragma once

#include <filesystem>
#include <memory>

namespace engine
{

class Scene;
class SceneManager;
class RoutineScheduler;
class FrameLoop;
class Time;
class PhysicsWorld;
class Input;
class UiSystem;
class SettingsStore;
class TextResources;
class Localisation;
class PictureLibrary;
class Platform;
class AdService;

// Everything the engine provides for one run of the game, reachable by the components through
// Runtime::Current(). A test makes its own Runtime; only one exists at a time.
class Runtime
{
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    Scene& World() { return *world; }
    SceneManager& Scenes() { return *scenes; }
    RoutineScheduler& Routines() { return *routines; }
    FrameLoop& Loop() { return *loop; }
    Time& GetTime() { return *time; }
    PhysicsWorld& Physics() { return *physics; }
    Input& GetInput() { return *input; }
    UiSystem& Ui() { return *ui; }
    SettingsStore& Store() { return *store; }
    TextResources& Resources() { return *resources; }
    Localisation& Texts() { return *localisation; }
    PictureLibrary& Pictures() { return *pictures; }
    Platform& GetPlatform() { return *platform; }
    AdService& Ads() { return *ads; }

    // The store starts in memory; the app hands over the player's file store.
    void SetStore(std::unique_ptr<SettingsStore> newStore);
    void SetPlatform(std::unique_ptr<Platform> newPlatform);

    // The folder of the player's files (the settings file and the files of their own beside it,
    // each a DurableFile); empty while they live in memory only (tests, replays).
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

    // The start-up splash screen's finished flag (touches before it are ignored by the menu).
    bool SplashFinished() const { return splashFinished; }
    void SetSplashFinished(bool finished) { splashFinished = finished; }

private:
    std::unique_ptr<Scene> world;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<Time> time;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<Input> input;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TextResources> resources;
    std::unique_ptr<Localisation> localisation;
    std::unique_ptr<PictureLibrary> pictures;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<AdService> ads;
    std::filesystem::path dataFolder;
    bool splashFinished = true;
};

} // namespace engine
