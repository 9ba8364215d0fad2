#pragma once

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "game/SettingsKeys.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/Hole.h"
#include "rules/MovingHistory.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// One level played through the real level screen with keys at chosen moments of game time, as a
// hasty player would press them: the script "r 0.45 l z" presses right, lets 0.45 s pass,
// presses left, then undo. Swipes are the control scheme, so every key is one step.
class TimedPlay
{
public:
    // `levelText` is a whole level file; nothing plays the shipped level `level`. With `swipes`
    // false the on-screen pad is the scheme, and a key held down holds its direction.
    explicit TimedPlay(const std::optional<std::string>& levelText, int level = 1, bool swipes = true)
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        if (levelText)
        {
            folder = std::filesystem::temp_directory_path() /
                     ("crateswitch-timed-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            std::filesystem::create_directories(folder);
            std::ofstream(folder / ("level_" + std::to_string(level) + ".txt"), std::ios::binary)
                << *levelText;
            options.levelsDir = folder;
        }
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        // A player who has met every kind of piece: no first-meeting card waits for a tap.
        for (const char* key : {SettingsKeys::MET_COLOURS, SettingsKeys::MET_ICE, SettingsKeys::MET_HOLES,
                                SettingsKeys::MET_ARROWS})
            session->Runtime().Store().SetString(key, SettingsKeys::TRUE_TEXT);
        GameManager::Instance()->SetIsSwipeControl(swipes);
        GameManager::Instance()->SetIsOnscreenControl(!swipes);
        GameManager::Instance()->SetCurrentLevel(level);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step();
        auto* loader = session->Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>();
        builder = loader && loader->Built() ? loader->builder.Get() : nullptr;
    }
    ~TimedPlay()
    {
        runner.reset();
        session.reset();
        if (!folder.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    TimedPlay(const TimedPlay&) = delete;
    TimedPlay& operator=(const TimedPlay&) = delete;

    bool Built() const { return builder && builder->player.Get(); }
    engine::HeadlessRunner& Runner() { return *runner; }
    engine::Runtime& Runtime() { return session->Runtime(); }
    Player& ThePlayer() const { return *builder->player.Get(); }

    // Keys u d l r z y (the arrows, undo and redo) and waits in seconds, separated by spaces.
    void Play(const std::string& script)
    {
        std::istringstream words(script);
        for (std::string word; words >> word;)
        {
            if (word == "u" || word == "d" || word == "l" || word == "r" || word == "z" || word == "y")
                Press(word[0]);
            else
                runner->StepSeconds(std::stod(word));
        }
    }

    void Press(char key)
    {
        switch (key)
        {
        case 'u':
            return PressKey(engine::Key::Up);
        case 'd':
            return PressKey(engine::Key::Down);
        case 'l':
            return PressKey(engine::Key::Left);
        case 'r':
            return PressKey(engine::Key::Right);
        case 'y':
            return PressKey(engine::Key::Y);
        default:
            return PressKey(engine::Key::Z);
        }
    }

    // Down in one frame, up in the next, and one frame more.
    void PressKey(engine::Key key)
    {
        runner->PressAndReleaseKey(key);
        runner->Step();
    }

    bool AnythingMoves() const
    {
        if (Player* player = builder->player.Get(); player && player->IsMoving())
            return true;
        for (Crate* crate : Crates())
            if (crate->IsMoving())
                return true;
        return false;
    }

    // Until nothing has moved for longer than a crate waiting on an arrow takes to try again.
    void Settle()
    {
        for (int round = 0; round < 400; ++round)
        {
            runner->StepUntil([&] { return !AnythingMoves(); }, 60);
            runner->StepSeconds(0.6);
            if (!AnythingMoves())
                return;
        }
    }

    std::vector<Crate*> Crates() const
    {
        std::vector<Crate*> crates;
        if (engine::GameObject* holder = builder->crateHolder.Get())
            for (engine::GameObject* child : holder->Children())
                if (Crate* crate = child->Get<Crate>())
                    crates.push_back(crate);
        return crates;
    }

    std::size_t Records() const { return GameManager::Instance()->HistoryList().size(); }

    // Undo presses, each after the board has settled, until the history is empty or a press is
    // refused; the records left.
    std::size_t UndoAll()
    {
        for (;;)
        {
            Settle();
            const std::size_t before = Records();
            if (before == 0)
                return 0;
            Press('z');
            if (Records() == before)
                return before;
        }
    }

    // Every piece where it stands, exactly, with its state, and the counters: equal texts are
    // equal boards.
    std::string Snapshot() const
    {
        std::ostringstream out;
        out.precision(9);
        engine::Vec3 p = builder->player->Object().Position();
        out << "P " << p.x << "," << p.y << "," << p.z << ";";
        for (Crate* crate : Crates())
        {
            engine::Vec3 c = crate->Object().Position();
            out << " crate " << c.x << "," << c.y << "," << c.z
                << (crate->Object().ActiveSelf() ? "" : " fallen") << (crate->IsMoveable() ? "" : " still")
                << ";";
        }
        for (const auto& ref : *builder->holes)
            if (Hole* hole = ref.Get())
                out << " hole " << (hole->IsFilled() ? "filled" : "open") << ";";
        out << " pushes " << GameManager::Instance()->PushCount() << " switches "
            << GameManager::Instance()->SwitchCount();
        return out.str();
    }

    // The pieces that stand still and share a cell with another piece (an open hole counts),
    // described; empty when every cell holds at most one.
    std::string SharedCells() const
    {
        struct Piece
        {
            std::string name;
            engine::Vec2 at;
        };
        std::vector<Piece> pieces;
        auto still = [](const MovingObject& piece) { return !piece.IsMoving(); };
        if (Player* player = builder->player.Get(); still(*player))
            pieces.push_back({"player", player->Object().Position().XY()});
        for (Crate* crate : Crates())
            if (crate->Object().ActiveSelf() && still(*crate))
                pieces.push_back({"crate", crate->Object().Position().XY()});
        const std::size_t movers = pieces.size();
        for (const auto& ref : *builder->holes)
            if (Hole* hole = ref.Get(); hole && !hole->IsFilled())
                pieces.push_back({"open hole", hole->Object().Position().XY()});
        std::string shared;
        for (std::size_t i = 0; i < movers; ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                if (CellOf(pieces[i].at) == CellOf(pieces[j].at))
                    shared += pieces[i].name + " and " + pieces[j].name + " at " +
                              std::to_string(CellOf(pieces[i].at).x) + "," +
                              std::to_string(CellOf(pieces[i].at).y) + "; ";
        return shared;
    }

    static engine::Cell CellOf(engine::Vec2 p)
    {
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }

private:
    static inline int counter = 0;
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
    TileTool::Builder::TileToolBuilder* builder = nullptr;
};
