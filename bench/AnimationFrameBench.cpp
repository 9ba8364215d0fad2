// What the board's animations cost a frame of game logic, headless: the busiest shipped level
// (the most crates) at rest, and the same level with every animation running at once on every
// piece - the player and each crate gliding, bumping and settling, a sinking crate and a lock
// flash over each crate, the push counter ticking and the success panel fading in - restarted
// before any of them ends. Both report microseconds of CPU per frame; the difference is what the
// animations cost.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteDisplay.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/Crate.h"
#include "screens/controller/GameUI.h"
#include "screens/feedback/GhostSprite.h"
#include "screens/feedback/PieceMotion.h"
#include "screens/feedback/PlayMotion.h"
#include "screens/panels/PanelReveal.h"
#include "screens/panels/WindowHandler.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Level 37 has seven crates, more than any other shipped level, with holes, ice and arrows.
constexpr int BUSIEST_LEVEL = 37;
// Frames between restarts: shorter than the shortest animation, so all of them always run.
constexpr int RESTART_FRAMES = 6;

struct BusiestLevel
{
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    BusiestLevel()
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        GameManager::Instance()->SetCurrentLevel(BUSIEST_LEVEL);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step(3);
    }

    engine::Scene& World() { return session->Runtime().World(); }

    // Starts every animation the game has, on every piece.
    void StartEverything(int pushes)
    {
        for (PieceMotion* motion : World().FindComponents<PieceMotion>())
        {
            const engine::Vec2 at = motion->Object().Position().XY();
            motion->Glide(at + engine::Vec2{1, 0});
            motion->Bump({0, 1});
            motion->Settle();
        }
        for (Crate* crate : World().FindComponents<Crate>())
        {
            const engine::Vec2 at = crate->Object().Position().XY();
            GhostSprite::Spawn(World(), PlayMotion::SINKING_CRATE, at, nullptr, 15,
                               {0.32f, 1, 0.45f, {}, {}});
            GhostSprite::Spawn(World(), PlayMotion::LOCK_FLASH, at, nullptr, 25, {0.3f, 1, 1.45f, {}, {}});
        }
        PlayEvents::PushesChanged(pushes);
        if (engine::GameObject* panel = World().Find("SucceedPanel"))
        {
            panel->Get<WindowHandler>()->Show();
            panel->Get<PanelReveal>()->Reveal(0.01f);
        }
    }
};

void BusiestLevelFrameAtRest(benchmark::State& state)
{
    BusiestLevel level;
    for (auto _ : state)
        level.runner->Step();
    state.counters["crates"] = static_cast<double>(level.World().FindComponents<Crate>().size());
}
BENCHMARK(BusiestLevelFrameAtRest)->Unit(benchmark::kMicrosecond);

void BusiestLevelFrameWithEveryAnimation(benchmark::State& state)
{
    BusiestLevel level;
    long frame = 0;
    for (auto _ : state)
    {
        if (frame % RESTART_FRAMES == 0)
            level.StartEverything(static_cast<int>(frame / RESTART_FRAMES % 50));
        level.runner->Step();
        ++frame;
    }
    int ghosts = 0;
    for (engine::GameObject* object : level.World().Objects())
        ghosts += object->Get<GhostSprite>() != nullptr;
    state.counters["ghosts"] = ghosts;
    state.counters["pieces"] = static_cast<double>(level.World().FindComponents<PieceMotion>().size());
}
BENCHMARK(BusiestLevelFrameWithEveryAnimation)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
