/*
 * Plays a solver's solution on the level screen as a small state machine. OnStart takes the watch
 * request and Begin moves from Off to Thinking; each frame then starts or polls the solve, and
 * TakeSolution leads to Playing, Paused or Failed. From there Advance makes one letter of `moves`
 * at a time when the board is calm, and ends in Done or Failed. Buttons and keys act on the same
 * `stage`, and Show brings the panel in line with it. Nothing leads back to Off: a watch lasts
 * until its screen goes.
 */
#include "screens/aids/SolutionWatch.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "game/SettingsKeys.h"
#include "game/SolutionProvider.h"
#include "level/BuiltBoard.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"

#include <cmath>
#include <cstdio>
#include <thread>

namespace
{
constexpr const char* THINKING_TEXT = "hint_thinking";
constexpr const char* WATCHING_TEXT = "watch_caption";
constexpr const char* DONE_TEXT = "watch_done";
constexpr const char* FAILED_TEXT = "watch_failed";
constexpr const char* PAUSE_TEXT = "watch_pause";
constexpr const char* RESUME_TEXT = "watch_resume";

std::string SpeedName(float speed)
{
    // "½×" reads the same in every language the game speaks.
    if (speed == 0.5f)
        return "\u00BD\u00D7";
    char text[16];
    // %g leaves out needless decimals, so 2.0 reads "2×".
    std::snprintf(text, sizeof text, "%g\u00D7", static_cast<double>(speed));
    return text;
}
} // namespace

// A copy starts with no solve of its own.
SolutionWatch::SolutionWatch(const SolutionWatch& other)
    : engine::Cloneable<SolutionWatch>(other), PlayListener(other), builder(other.builder),
      panel(other.panel), caption(other.caption), pauseButton(other.pauseButton),
      pauseLabel(other.pauseLabel), stepButton(other.stepButton), speedLabel(other.speedLabel),
      watchButton(other.watchButton), succeedWatchButton(other.succeedWatchButton),
      playControls(other.playControls)
{
}

bool SolutionWatch::Offered() const
{
    const BuiltBoard* board = BuiltBoard::Of(builder);
    return SolutionProvider::Installed() && board;
}

void SolutionWatch::OnStart()
{
    PlayEvents::Listen(*this);
    GameManager* manager = GameManager::Instance();
    const bool requested = manager && manager->TakeWatchRequest();
    // The mere presence of a star count marks the level as finished before. It has to be read
    // before OfferWatchButton, which depends on it.
    levelFinishedBefore = manager && engine::Runtime::Current().Store().HasKey(
                                         SettingsKeys::LevelStarCount(manager->CurrentLevel()));
    // The stage is still Off at this point, so a pending request must be passed in to keep the
    // button hidden.
    OfferWatchButton(!requested);
    if (auto* button = succeedWatchButton.Get())
        button->Object().SetActive(Offered());
    if (requested && Offered())
        Begin();
}

void SolutionWatch::OfferWatchButton(bool offered)
{
    auto* button = watchButton.Get();
    const bool shown = offered && Offered() && levelFinishedBefore && stage == Stage::Off;
    if (button && button->Object().ActiveSelf() != shown)
        button->Object().SetActive(shown);
}

void SolutionWatch::OnMovesChanged(int moveCount)
{
    // Undoing back to zero moves offers the button again.
    OfferWatchButton(moveCount == 0);
}

// A future from std::async waits in its destructor, so letting `solving` die with the component
// would hold up the scene change until the solver is done. It is moved to a detached thread that
// does the waiting.
void SolutionWatch::OnDestroyed()
{
    // Off means Begin did not run, so there is neither a solve nor a watching state to end.
    if (stage == Stage::Off)
        return;
    if (GameManager* manager = GameManager::Instance())
        manager->SetWatching(false);
    // The solve cannot be stopped; let it finish on its own thread instead of waiting here.
    if (solving.valid())
        std::thread([pending = std::move(solving)]() mutable { pending.wait(); }).detach();
}

void SolutionWatch::Begin()
{
    // Used without a check: OnStart calls this only after a request, and a request needs a
    // manager.
    GameManager* manager = GameManager::Instance();
    manager->SetWatching(true);
    stage = Stage::Thinking;
    for (const engine::ObjectRef& control : playControls)
        if (engine::GameObject* object = control.Get())
            object->SetActive(false);
    if (auto* shown = panel.Get())
        shown->Show();
    StartSolving();
    Show();
}

void SolutionWatch::StartSolving()
{
    // The level may still be on its way; the first frame with its board asks then.
    const BuiltBoard* board = BuiltBoard::Of(builder);
    std::shared_ptr<SolutionProvider> provider = SolutionProvider::Installed();
    // Repeating the call on every Thinking frame is harmless: a valid future means a solve is
    // already running, and while something is lacking the future stays empty for the next frame to
    // try again.
    if (solving.valid() || !board || board->LevelText().empty() || !provider)
        return;
    // The task shares ownership of the provider, which keeps it alive even if the screen goes in
    // mid-solve.
    solving = std::async(std::launch::async,
                         [provider, text = board->LevelText()] { return provider->Solve(text); });
}

void SolutionWatch::WatchButtonClicked()
{
    GameManager* manager = GameManager::Instance();
    if (!manager || !Offered())
        return;
    // The request must be left with the manager before the load, because this component goes with
    // its scene and the next one's OnStart looks for it there.
    manager->RequestWatch();
    engine::Runtime::Current().Scenes().Load(GameUI::LEVEL);
}

void SolutionWatch::PlayButtonClicked()
{
    // A fresh start of the level for the player; leaving this screen ends the watch.
    engine::Runtime::Current().Scenes().Load(GameUI::LEVEL);
}

void SolutionWatch::PauseButtonClicked()
{
    // A pause while the solution is still being found holds it at the start.
    if (stage == Stage::Thinking)
        startPaused = !startPaused;
    else if (stage == Stage::Playing)
        stage = Stage::Paused;
    else if (stage == Stage::Paused)
    {
        stage = Stage::Playing;
        // Playing does not count steps down, so a step still waiting would otherwise be made
        // unasked at the next pause.
        stepsWanted = 0;
    }
    Show();
}

void SolutionWatch::StepButtonClicked()
{
    // Presses while a step waits for the board to rest are ignored, not queued.
    if (stage == Stage::Paused && stepsWanted == 0)
        stepsWanted = 1;
}

void SolutionWatch::SpeedButtonClicked()
{
    // Wraps around: from 4× at index 3, (3 + 1) % 4 gives 0, which is ½×.
    SetSpeedIndex((speedIndex + 1) % SPEEDS.size());
}

void SolutionWatch::SetSpeedIndex(std::size_t index)
{
    if (index >= SPEEDS.size())
        return;
    speedIndex = index;
    ApplySpeed();
    Show();
}

void SolutionWatch::FinishThinking()
{
    if (stage != Stage::Thinking)
        return;
    StartSolving();
    // Without a board, a level text or a provider no solve has started, and an empty future must
    // not be waited on.
    if (!solving.valid())
        return;
    solving.wait();
    TakeSolution();
}

void SolutionWatch::TakeSolution()
{
    const std::optional<std::string> found = solving.get();
    if (!found)
    {
        engine::Log::Info("No solution to watch: the solver found none");
        stage = Stage::Failed;
    }
    else
    {
        moves = *found;
        next = 0;
        // Starting below zero delays the first move: at normal speed it comes after 0.6 + 0.1 =
        // 0.7 seconds of calm, at 4× after 0.625.
        calmSeconds = -PAUSE_BEFORE_FIRST;
        stage = startPaused ? Stage::Paused : Stage::Playing;
        // A speed chosen while the board was still missing had no pieces to act on, so it is
        // applied here again.
        ApplySpeed();
    }
    Show();
}

void SolutionWatch::OnFrame()
{
    if (stage == Stage::Off)
        return;
    if (stage == Stage::Thinking)
        StartSolving();
    if (stage == Stage::Thinking && solving.valid() &&
        solving.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakeSolution();
    // Read before Advance, so that a pause or a step takes effect in the same frame.
    ReadActions();
    if (stage == Stage::Playing || (stage == Stage::Paused && stepsWanted > 0))
        Advance();
}

void SolutionWatch::ReadActions()
{
    // With no button of the watch focused, the keys play the watch.
    if (engine::Runtime::Current().Ui().GetFocus().Focused())
        return;
    engine::Input& input = engine::Runtime::Current().GetInput();
    if (input.TakeAction(engine::Action::Confirm))
        PauseButtonClicked();
    if (input.TakeAction(engine::Action::Right))
        StepButtonClicked();
    // Unlike the button, the keys stop at the slowest and the fastest speed.
    if (input.TakeAction(engine::Action::Up) && speedIndex + 1 < SPEEDS.size())
        SetSpeedIndex(speedIndex + 1);
    if (input.TakeAction(engine::Action::Down) && speedIndex > 0)
        SetSpeedIndex(speedIndex - 1);
}

bool SolutionWatch::AnythingMoves() const
{
    const BuiltBoard* board = BuiltBoard::Of(builder);
    if (!board)
        return false;
    if (const Player* player = board->BoardPlayer(); player && player->IsMoving())
        return true;
    for (const auto& [code, crates] : board->PlacedCrates())
        for (const engine::Ref<Crate>& ref : crates)
            if (const Crate* crate = ref.Get(); crate && crate->IsMoving())
                return true;
    return false;
}

void SolutionWatch::Advance()
{
    if (AnythingMoves())
    {
        // Calm already gathered is lost while a piece moves, but the opening delay is kept: 0.05
        // becomes 0, -0.4 stays.
        calmSeconds = std::min(calmSeconds, 0.0f);
        return;
    }
    calmSeconds += engine::Runtime::Current().GetTime().DeltaTime();
    // The pause shrinks with the speed: 0.2 seconds at ½×, 0.025 at 4×.
    if (calmSeconds < PAUSE_BETWEEN_MOVES / Speed())
        return;
    GameManager* manager = GameManager::Instance();
    if (next >= moves.size())
    {
        // Judged only after the last move has come to rest, by whether the switch count is down to
        // zero. When paused, getting here takes one more Step after the last move.
        stage = manager && manager->SwitchCount() == 0 ? Stage::Done : Stage::Failed;
        if (stage == Stage::Failed)
            engine::Log::Info("The watched solution did not win the level");
        Show();
        return;
    }
    const std::optional<engine::Direction> direction = engine::DirectionOfLetter(moves[next]);
    const BuiltBoard* board = BuiltBoard::Of(builder);
    Player* player = board ? board->BoardPlayer() : nullptr;
    // StepAgain stands last because it makes the move itself; its refusal ends the watch.
    if (!direction || !player || !player->StepAgain(engine::VectorOf(*direction)))
    {
        engine::Log::Info("The watched solution's move " + std::to_string(next + 1) + " could not be made");
        stage = Stage::Failed;
        Show();
        return;
    }
    ++next;
    calmSeconds = 0;
    // Counted down only once the move is made, so a step waits through frames in which the board
    // is not yet calm.
    if (stage == Stage::Paused)
        --stepsWanted;
}

void SolutionWatch::ApplySpeed()
{
    BuiltBoard* board = BuiltBoard::Of(builder);
    if (!board || stage == Stage::Off)
        return;
    const float speed = Speed();
    if (Player* player = board->BoardPlayer())
    {
        // The base is taken once, before the first change, and each speed divides that base. With
        // 0.2 seconds, 2× gives 0.1 and a later 4× gives 0.05, with no build-up from one speed to
        // the next.
        if (!playerBase)
            playerBase = player->moveTime;
        player->moveTime = *playerBase / speed;
    }
    // Crates are matched to their base times by their place in the walk over PlacedCrates(), so
    // its order must stay the same between calls.
    const bool firstTime = crateBase.empty();
    std::size_t index = 0;
    for (const auto& [code, crates] : board->PlacedCrates())
        for (const engine::Ref<Crate>& ref : crates)
        {
            Crate* crate = ref.Get();
            if (firstTime)
                crateBase.push_back(crate ? BaseTimes{crate->moveTime, crate->moveTimeOverArrows}
                                          : BaseTimes{});
            if (crate && index < crateBase.size())
            {
                crate->moveTime = crateBase[index].moveTime / speed;
                crate->moveTimeOverArrows = crateBase[index].moveTimeOverArrows / speed;
            }
            // A crate that is gone still uses up its index, which keeps the ones after it matched
            // to their own times.
            ++index;
        }
}

void SolutionWatch::Show()
{
    if (auto* text = caption.Get())
    {
        const char* key = stage == Stage::Thinking ? THINKING_TEXT
                          : stage == Stage::Done   ? DONE_TEXT
                          : stage == Stage::Failed ? FAILED_TEXT
                                                   : WATCHING_TEXT;
        // Here and below a widget is touched only when its value differs, so Show can be called
        // after any change.
        if (text->LocalisationKey() != key)
            text->SetLocalisationKey(key);
    }
    const bool running = stage == Stage::Thinking || stage == Stage::Playing || stage == Stage::Paused;
    if (auto* button = pauseButton.Get(); button && button->Interactable() != running)
        button->SetInteractable(running);
    if (auto* label = pauseLabel.Get())
    {
        // While thinking, the label follows startPaused, as the stage itself cannot be Paused yet.
        const bool paused = stage == Stage::Paused || (stage == Stage::Thinking && startPaused);
        const char* key = paused ? RESUME_TEXT : PAUSE_TEXT;
        if (label->LocalisationKey() != key)
            label->SetLocalisationKey(key);
    }
    if (auto* button = stepButton.Get(); button && button->Interactable() != (stage == Stage::Paused))
        button->SetInteractable(stage == Stage::Paused);
    if (auto* label = speedLabel.Get(); label && label->PlainText() != SpeedName(Speed()))
        label->SetText(SpeedName(Speed()));
}
