/*
 * Refreshes the score widgets from two sources: the limits kept in `score`, and the push count,
 * records and settings asked of GameManager at each refresh. The Show methods are the entry points
 * for level events, and each rereads its sources instead of tracking changes. The star count
 * travels apart from the finish: EnableStars stores it, and ShowFinish later hands it to the
 * success panel, so it has to be set first. Revealing the panel ends in a routine that outlives
 * the call and switches the stars on over time.
 */
#include "screens/controller/ScoreDisplay.h"

#include "art/EffectComposer.h"
#include "art/Palette.h"
#include "engine/app/Runtime.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/text/FormatComposite.h"
#include "engine/text/Localisation.h"
#include "engine/text/LocalisationToken.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "screens/panels/PanelReveal.h"
#include "screens/panels/WindowHandler.h"

#include <algorithm>
#include <string>

void ScoreDisplay::UpdateMoveText()
{
    auto write = [](const engine::Ref<engine::Text>& text, int value)
    {
        if (auto* widget = text.Get())
            widget->SetText(std::to_string(value));
    };
    write(star3Text, score.threeStars);
    write(star2Text, score.twoStars);
    write(star1Text, score.oneStar);
}

void ScoreDisplay::UpdatePushesCounterText()
{
    auto* token = pushesCounter.Get();
    GameManager* manager = GameManager::Instance();
    if (token && manager)
        token->SetValue(manager->PushCount());
}

int ScoreDisplay::GetStarCount(int moveCount) const
{
    return score.StarsFor(moveCount);
}

int ScoreDisplay::StarsStillEarned() const
{
    GameManager* manager = GameManager::Instance();
    // Without a manager the count is taken as 0, the same fallback as in NextPushLosesAStar, so
    // the two agree when UpdateStarLimits combines them.
    return score.StarsFor(manager ? manager->PushCount() : 0);
}

bool ScoreDisplay::NextPushLosesAStar() const
{
    GameManager* manager = GameManager::Instance();
    const int pushes = manager ? manager->PushCount() : 0;
    // Compares the rating now with the rating one push later: 3 now and 2 after gives true, 2 and
    // 2 gives false.
    return score.StarsFor(pushes + 1) < score.StarsFor(pushes);
}

void ScoreDisplay::UpdateStarLimits()
{
    const int earned = StarsStillEarned();
    const bool atRisk = NextPushLosesAStar();
    // Ordered from one star up, like `limitStars`, so `tier - 1` indexes both.
    const std::array<engine::Ref<engine::Text>*, 3> texts = {&star1Text, &star2Text, &star3Text};
    for (int tier = 1; tier <= 3; ++tier)
    {
        const bool lost = tier > earned;
        // Only the highest tier still earned can be warned. With 2 earned and the next push
        // costing one, tier 1 stays plain ink, tier 2 takes the warning colour and tier 3 fades to
        // 0.3. With 0 earned all three fade and none is warned.
        const bool warned = tier == earned && atRisk;
        const engine::Color ink = warned ? Art::Palette::WARNING : Art::Palette::INK;
        const float alpha = lost ? 0.3f : 1.0f;
        if (auto* text = texts[tier - 1]->Get())
            text->SetTextColor({ink.r, ink.g, ink.b, alpha});
        for (const auto& ref : limitStars[tier - 1])
            if (auto* star = ref.Get())
                star->SetTint({1, 1, 1, alpha});
    }
}

void ScoreDisplay::UpdateBestText()
{
    auto* token = bestCounter.Get();
    GameManager* manager = GameManager::Instance();
    if (!token || !manager)
        return;
    // A collection's level keeps its fewest moves beside its fewest pushes.
    if (const LevelRecords::Record* record = manager->RecordInPlay(); record && record->Solved())
    {
        // The localised pattern may fail to format; the result is then empty and the fewest pushes
        // are shown alone.
        const std::optional<std::string> both =
            engine::FormatComposite(engine::Runtime::Current().Texts().Lookup(BEST_PUSHES_AND_MOVES_TEXT),
                                    {std::to_string(record->bestPushes), std::to_string(record->bestMoves)});
        token->SetValue(both.value_or(std::to_string(record->bestPushes)));
        return;
    }
    const std::optional<int> best = manager->BestPushesInPlay();
    token->SetValue(best ? std::to_string(*best) : std::string("-"));
}

void ScoreDisplay::ShowLevelStart()
{
    UpdatePushesCounterText();
    // The board may have been built, and its limits shown, before the last level's pushes were
    // set back to none.
    UpdateStarLimits();
    if (auto* moves = movesCounter.Get(); moves && GameManager::Instance())
        moves->SetValue(0);
    UpdateBestText();
    if (auto* best = newBestText.Get())
        best->Object().SetActive(false);
}

void ScoreDisplay::ShowLimits(const StarScore& levelScore)
{
    // Stored before the two refreshes below, which both read `score`.
    score = levelScore;
    UpdateMoveText();
    UpdateStarLimits();
}

void ScoreDisplay::ShowPushes()
{
    UpdatePushesCounterText();
    UpdateStarLimits();
}

void ScoreDisplay::ShowMoves(int moveCount)
{
    if (auto* moves = movesCounter.Get())
        moves->SetValue(moveCount);
}

void ScoreDisplay::ShowFinish(engine::Component& owner)
{
    GameManager* manager = GameManager::Instance();
    if (auto* best = newBestText.Get())
        best->Object().SetActive(manager && manager->FinishWasNewBest());
    // Reads the records again, so the win must already be stored or the old best would stay on
    // show.
    UpdateBestText();
    ShowSucceedPanelOn(owner);
}

void ScoreDisplay::EnableStars(int starCount)
{
    starsWon = starCount;
}

void ScoreDisplay::ShowSucceedPanelOn(engine::Component& owner)
{
    if (auto* undo = backMovementButton.Get())
        undo->SetInteractable(false);
    // If EnableStars was never called, the panel still appears, with no star switched on.
    RevealSucceedPanel(owner, succeedPanel.Get(), stars, starsWon.value_or(0));
}

void ScoreDisplay::RevealSucceedPanel(engine::Component& owner, WindowHandler* panel,
                                      const std::vector<engine::Ref<engine::Image>>& stars, int starCount)
{
    // With reduced motion the panel and its stars are simply there, the count being what tells.
    const GameManager* manager = GameManager::Instance();
    const bool still = manager && manager->ReducedMotion();
    // The last lock is seen settling before the panel covers the board.
    const float pause = still ? 0 : SUCCEED_PANEL_PAUSE_SECONDS;
    if (panel)
    {
        panel->Show();
        // Show has already run by now; the delayed appearance is left to PanelReveal, and a panel
        // without one gets no delay here.
        if (auto* reveal = panel->Object().Get<PanelReveal>(); reveal && pause > 0)
            reveal->Reveal(pause);
    }
    owner.StartRoutine(StarsArrive(stars, starCount, pause, still));
}

// The vector is taken by value because the routine resumes after its caller has returned; a
// reference could dangle by then.
engine::Routine ScoreDisplay::StarsArrive(std::vector<engine::Ref<engine::Image>> stars, int starCount,
                                          float pause, bool still)
{
    // A count above the number of star widgets is cut to fit, and zero or less skips the loop.
    const int shown = std::min(starCount, static_cast<int>(stars.size()));
    if (pause > 0)
        co_await engine::WaitSeconds{pause};
    // The interval comes before each star, the first included: after the 0.4 s pause, three stars
    // arrive at about 0.75, 1.10 and 1.45 s. When `still` is set nothing is awaited and the loop
    // runs straight through.
    for (int i = 0; i < shown; ++i)
    {
        if (!still)
            co_await engine::WaitSeconds{STAR_INTERVAL_SECONDS};
        if (auto* star = stars[i].Get())
            star->Object().SetActive(true);
        engine::EffectPlayer::Instance().Play(Art::Effects::STAR);
    }
}
