/*
 * Plays a string of moves on the real level screen and reports the resulting board. Play checks or
 * expands the moves, starts a GameSession under a HeadlessRunner, loads the level scene, then
 * alternates between waiting for calm and feeding in one move. FindScreen collects the board's
 * parts from the loader present in the world into a Screen, which the waiting, input and report
 * helpers share. DescribeLevel and LevelMoving apply the same helpers to whatever the current
 * Runtime is showing, without a session of their own.
 */
#include "app/session/LevelReplay.h"

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/tiles/Direction.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "level/CollectionReader.h"
#include "level/LevelInPlay.h"
#include "level/LevelLoader.h"
#include "level/MoveText.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/Hole.h"
#include "rules/MovingHistory.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"

#include <cctype>
#include <functional>
#include <optional>

namespace
{

// The level screen on show, whichever form of level it built.
struct Screen
{
    GameManager* manager = nullptr;
    // May be null; the report then counts the level as not completed and an undo does nothing but
    // pass a frame.
    GameUI* ui = nullptr;
    Player* player = nullptr;
    engine::GameObject* crateHolder = nullptr;
    std::shared_ptr<Crate::Holes> holes;
    // Gives a crate's character by asking the loader or builder that made the board. It holds that
    // object by raw pointer, so a Screen must not be used after its level scene has gone.
    std::function<char(const Crate&)> crateCode;
};

bool AnythingMoves(const Screen& screen)
{
    if (screen.player && screen.player->IsMoving())
        return true;
    for (Crate* crate : engine::Runtime::Current().World().FindComponents<Crate>())
        if (crate->IsMoving())
            return true;
    return false;
}

// Waits until calm; false when it gave up.
bool Settle(engine::HeadlessRunner& runner, const Screen& screen)
{
    // One deadline covers all the rounds of the loop. If the first round takes 50 s and the pause
    // 0.6 s, the next StepUntil gets the remaining 69.4 s, not a fresh 120 s.
    const double giveUpAt = runner.SimulatedSeconds() + LevelReplay::MAX_WAIT_SECONDS;
    for (;;)
    {
        if (!runner.StepUntil([&] { return !AnythingMoves(screen); }, giveUpAt - runner.SimulatedSeconds()))
            return false;
        // Calm has to last: a crate that sets off again during this pause sends the loop round
        // once more.
        runner.StepSeconds(LevelReplay::SETTLE_SECONDS);
        if (!AnythingMoves(screen))
            return true;
        // The pause can run past the deadline, and this keeps a zero or negative wait from
        // reaching StepUntil.
        if (runner.SimulatedSeconds() >= giveUpAt)
            return false;
    }
}

void HoldPad(engine::HeadlessRunner& runner, Player& player, engine::Direction direction)
{
    player.Hold(direction);
    // Counted before stepping, so the direction stays held until a fixed step has gone by, however
    // many frames that takes. The wait is capped at one simulated second, and Stop follows either
    // way.
    const long before = engine::Runtime::Current().GetTime().FixedStepCount();
    runner.StepUntil([&] { return engine::Runtime::Current().GetTime().FixedStepCount() > before; }, 1);
    player.Stop();
}

engine::Cell CellOf(const engine::GameObject& object)
{
    return engine::CellUnder(object.Position());
}

// The screen with its board; no player when no board has been built.
Screen FindScreen()
{
    Screen screen;
    screen.manager = GameManager::Instance();
    screen.ui = GameUI::Instance();
    const engine::Scene& world = engine::Runtime::Current().World();
    // The two loaders are alternatives: when a TileToolLoader exists but has not built, player
    // stays null and LevelLoader is not tried. Callers read a null player as "no board".
    if (auto* loader = world.FindComponent<TileTool::Loader::TileToolLoader>())
    {
        if (TileTool::Builder::TileToolBuilder* builder = loader->Built() ? loader->builder.Get() : nullptr)
        {
            screen.player = builder->player.Get();
            screen.crateHolder = builder->crateHolder.Get();
            screen.holes = builder->holes;
            screen.crateCode = [builder](const Crate& crate)
            { return builder->cratesDictionary.GetKeyFromValue(crate); };
        }
    }
    else if (auto* levelLoader = world.FindComponent<LevelLoader>())
    {
        // Both halves of a two-file level must be in before its objects are picked up.
        if (levelLoader->LevelInfoReady() && levelLoader->LevelReady())
        {
            screen.player = levelLoader->player.Get();
            screen.crateHolder = levelLoader->crateHolder.Get();
            screen.holes = levelLoader->Holes();
            screen.crateCode = [levelLoader](const Crate& crate) { return levelLoader->CrateCode(crate); };
        }
    }
    return screen;
}

std::vector<ReplayReport::CrateEntry> CratesOf(const Screen& screen)
{
    std::vector<ReplayReport::CrateEntry> crates;
    engine::GameObject* holder = screen.crateHolder;
    if (!holder)
        return crates;
    crates.reserve(holder->Children().size());
    for (engine::GameObject* child : holder->Children())
        if (Crate* crate = child->Get<Crate>())
        {
            engine::Cell cell = CellOf(*child);
            // The first match wins, so the order matters: an inactive crate is "fallen" whatever
            // else holds, and an unmoveable one standing on a goal reads "locked", not "onGoal".
            const char* state = !child->ActiveSelf()   ? "fallen"
                                : !crate->IsMoveable() ? "locked"
                                : crate->OnGoal()      ? "onGoal"
                                                       : "free";
            crates.push_back({screen.crateCode(*crate), state, cell.x, cell.y});
        }
    return crates;
}

// `level` 0: a level of no number.
ReplayReport Report(const Screen& screen, int level, bool unsettled, double seconds)
{
    // Needs a screen whose manager and player are both set; they are used below without a check,
    // so callers test them first.
    ReplayReport report;
    nlohmann::ordered_json& out = report.fields;
    out["level"] = level > 0 ? nlohmann::ordered_json(level) : nlohmann::ordered_json(nullptr);
    // The star count doubles as the sign of completion: 2 stars give completed true and stars 2,
    // while no value gives false and null.
    std::optional<int> stars = screen.ui ? screen.ui->StarsWon() : std::nullopt;
    out["completed"] = stars.has_value();
    out["stars"] = stars ? nlohmann::ordered_json(*stars) : nlohmann::ordered_json(nullptr);
    out["pushes"] = screen.manager->PushCount();
    out["moves"] = screen.manager->MoveCount();
    out["switchesLeft"] = screen.manager->SwitchCount();
    engine::Cell player = CellOf(screen.player->Object());
    out["player"] = {player.x, player.y};
    // Holds the key's place between "player" and "holes", since ordered_json keeps insertion
    // order; the entries themselves go into report.crates.
    out["crates"] = nullptr;
    report.crates = CratesOf(screen);
    out["holes"] = nlohmann::ordered_json::array();
    if (screen.holes)
        for (const auto& ref : *screen.holes)
            if (Hole* hole = ref.Get())
            {
                engine::Cell cell = CellOf(hole->Object());
                out["holes"].push_back({{"x", cell.x}, {"y", cell.y}, {"filled", hole->IsFilled()}});
            }
    out["history"] = screen.manager->HistoryList().size();
    out["unsettled"] = unsettled;
    out["simulatedSeconds"] = seconds;
    return report;
}

} // namespace

void LevelReplay::ValidateMoves(const std::string& moves)
{
    // The offset counts from 0 and includes white space: "u dx" is refused for 'x' at offset 3.
    // The casts matter because isspace and tolower are undefined for negative char values.
    for (std::size_t offset = 0; offset < moves.size(); ++offset)
    {
        char c = moves[offset];
        if (std::isspace(static_cast<unsigned char>(c)) || engine::DirectionOfLetter(c) ||
            std::tolower(static_cast<unsigned char>(c)) == UNDO_LETTER)
            continue;
        throw Error(std::string("move string has '") + c + "' at offset " + std::to_string(offset) +
                    "; moves are u, d, l, r and z");
    }
}

namespace
{

// Level `number` of the collection in `file`, to be played.
std::shared_ptr<const TileTool::Data::LevelInPlay> CollectionLevel(const std::filesystem::path& file,
                                                                   int number)
{
    using TileTool::Data::CollectionReader;
    std::string problem;
    const std::optional<TileTool::Data::Collection> collection = CollectionReader::ReadFile(file, problem);
    if (!collection)
        throw LevelReplay::Error("cannot read the collection " + file.string() + ": it " + problem);
    // Numbers count from 1: in a file of 5 levels, 5 reads index 4 and 6 is refused.
    if (number > static_cast<int>(collection->levels.size()))
        throw LevelReplay::Error(file.string() + " holds " + std::to_string(collection->levels.size()) +
                                 " levels; there is no level " + std::to_string(number));
    const TileTool::Data::CollectionLevel& level = collection->levels[static_cast<std::size_t>(number) - 1];
    // A file that reads well can still hold a level that cannot be played; the message then
    // carries that level's own problem.
    if (!level.Playable())
        throw LevelReplay::Error(CollectionReader::Message(file.string(), level, level.problem));
    return std::make_shared<const TileTool::Data::LevelInPlay>(
        TileTool::Data::LevelInPlay::OfCollection(file, *collection, level));
}

// The moves of a collection's level: move letters as players write them.
std::string CollectionMoves(const std::string& moves)
{
    std::string problem;
    // Counts and groups are unrolled here, so the loop in Play only has to deal with single
    // letters.
    std::optional<std::string> expanded = TileTool::Data::MoveText::Expand(moves, problem);
    if (!expanded)
        throw LevelReplay::Error("the moves cannot be read: " + problem);
    return *expanded;
}

} // namespace

nlohmann::ordered_json LevelReplay::Run(const Options& options)
{
    return Play(options).ToJson();
}

ReplayReport LevelReplay::Play(const Options& options)
{
    // A collection takes precedence over levelInPlay. Moves are expanded or validated before any
    // session exists, so bad input throws without starting the game.
    std::shared_ptr<const TileTool::Data::LevelInPlay> chosen = options.levelInPlay;
    std::string moves = options.moves;
    if (options.collection)
    {
        chosen = CollectionLevel(*options.collection, options.level);
        moves = CollectionMoves(options.moves);
    }
    else
        ValidateMoves(options.moves);
    GameSession::Options sessionOptions;
    sessionOptions.memoryStore = !options.dataDir;
    sessionOptions.dataDir = options.dataDir;
    sessionOptions.levelsDir = options.levelsDir;
    sessionOptions.twoFileLevels = options.twoFile;
    sessionOptions.paintArt = false;

    // Set up before the session so that errors logged while the level loads are at hand if no
    // board appears.
    engine::LogCapture log;
    GameSession session(sessionOptions);
    engine::Runtime& runtime = session.Runtime();
    engine::HeadlessRunner runner(runtime);
    session.Start();
    runner.Step();

    Screen screen;
    screen.manager = GameManager::Instance();
    if (!screen.manager)
        throw Error("the game manager did not start");
    // The two schemes are set as opposites, matching the way the loop below feeds its moves.
    screen.manager->SetIsSwipeControl(!options.padScheme);
    screen.manager->SetIsOnscreenControl(options.padScheme);
    // The level is picked before the level scene is loaded further down.
    if (chosen)
        TileTool::Data::LevelInPlay::Choose(chosen);
    else
        screen.manager->SetCurrentLevel(options.level);
    // The screen's parts are found by kind once the board stands: their kinds are asked for now,
    // while the world is small, so a big board is never walked to find them.
    runtime.World().FindComponent<TileTool::Loader::TileToolLoader>();
    runtime.World().FindComponent<LevelLoader>();
    runtime.Scenes().Load(GameUI::LEVEL);
    runner.Step();

    screen = FindScreen();
    if (!screen.player)
    {
        // The error must fit on one line. Take a log of "a", newline, "b", newline: the trailing
        // newline goes, then the two-file form gives "a; b" and the other form keeps only the last
        // line, "b".
        std::string why = log.Errors();
        while (!why.empty() && why.back() == '\n')
            why.pop_back();
        // The two-file loader says which file failed on a line of its own after any details.
        if (options.twoFile)
            for (auto newline = why.find('\n'); newline != std::string::npos;
                 newline = why.find('\n', newline))
                why.replace(newline, 1, "; ");
        else if (auto newline = why.rfind('\n'); newline != std::string::npos)
            why = why.substr(newline + 1);
        // With nothing logged, the message falls back to naming the level, or just "the level"
        // when it came without a number.
        throw Error(why.empty() ? (options.levelInPlay ? std::string("the level")
                                                       : "level " + std::to_string(options.level)) +
                                      " did not build"
                                : why);
    }

    bool unsettled = false;
    for (char c : moves)
    {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        // Settle stands on the left of the || so that it still runs after an earlier wait gave up;
        // the other way round, one give-up would skip every later wait. Once set, the flag stays
        // set.
        unsettled = !Settle(runner, screen) || unsettled;
        std::optional<engine::Direction> direction = engine::DirectionOfLetter(c);
        if (!direction)
        {
            // Any letter that is not a direction lands here and presses the screen's own undo
            // button. Without a button, only the frame below passes.
            if (auto* undo = screen.ui ? screen.ui->backMovementButton.Get() : nullptr)
                undo->Click();
            runner.Step();
        }
        else if (options.padScheme)
            HoldPad(runner, *screen.player, *direction);
        else
        {
            // One frame starts the move; the Settle at the top of the next round, or after the
            // loop, waits for it to finish.
            screen.player->Swipe(*direction);
            runner.Step();
        }
    }
    unsettled = !Settle(runner, screen) || unsettled;
    // Level 0 makes the report's "level" null.
    ReplayReport report =
        Report(screen, options.levelInPlay ? 0 : options.level, unsettled, runner.SimulatedSeconds());
    // chosen cannot be null here, as CollectionLevel either returns a level or throws.
    if (options.collection)
        report.fields["title"] = chosen->Title();
    // A run that was to keep its progress and could not is no success, whatever the board says.
    const engine::SettingsStore& store = runtime.Store();
    if (!store.WriteProblem().empty())
        throw Error("the settings could not be saved to " + store.File().string() + " (" +
                    store.WriteProblem() + "), so this replay's progress is not kept");
    return report;
}

nlohmann::ordered_json LevelReplay::DescribeLevel(bool unsettled, double simulatedSeconds)
{
    Screen screen = FindScreen();
    // Report uses both without checking, so this guard is what lets the function be called off the
    // level screen.
    if (!screen.manager || !screen.player)
        return nullptr;
    // A collection's level is named by its place in its file.
    const auto played = TileTool::Data::LevelInPlay::Current();
    // A level in play that has a shipped number, or none in play at all, is named by the manager's
    // current level instead.
    const int number = played && !played->ShippedNumber() ? played->Place() : screen.manager->CurrentLevel();
    return Report(screen, number, unsettled, simulatedSeconds).ToJson();
}

bool LevelReplay::LevelMoving()
{
    // The screen is looked up afresh on each call, so no pointer is kept across a change of scene.
    Screen screen = FindScreen();
    return screen.manager && screen.player && AnythingMoves(screen);
}
