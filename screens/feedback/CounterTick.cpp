/*
 * Each change of the push count restarts one tween, and a routine redraws the text from it frame
 * by frame until it has run out. A change that comes while that routine is still alive just
 * replaces the tween, so the hop starts over without a second routine.
 */
#include "screens/feedback/CounterTick.h"

#include "art/Palette.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"

namespace
{
double Now()
{
    return engine::Runtime::Current().GetTime().Now();
}
} // namespace

void CounterTick::OnCreate()
{
    PlayEvents::Listen(*this);
}

bool CounterTick::IsTicking() const
{
    return tick.Running(Now());
}

void CounterTick::OnPushesChanged(int)
{
    const GameManager* manager = GameManager::Instance();
    auto* text = Object().Get<engine::Text>();
    if (!text || (manager && manager->ReducedMotion()))
        return;
    tick = engine::Tween(Now(), TICK_SECONDS);
    // A tick over a tick keeps the place and colour the text rests at.
    if (playing && playingEpoch == Object().RoutineEpoch())
        return;
    // Read after the early return, because in mid-tick the text holds a mixed colour that would
    // become the resting one.
    restColor = text->TextColor();
    playing = true;
    playingEpoch = Object().RoutineEpoch();
    StartRoutine(Play());
}

engine::Routine CounterTick::Play()
{
    while (Apply())
        co_await engine::NextFrame{};
    playing = false;
}

bool CounterTick::Apply()
{
    auto* text = Object().Get<engine::Text>();
    if (!text)
        return false;
    const double now = Now();
    const float lift = engine::Tween::OutAndBack(tick.Progress(now));
    text->SetDrawOffset({0, -RISE * lift});
    const engine::Color accent = Art::Palette::WithAlpha(Art::Palette::PLAYER, restColor.a);
    text->SetTextColor(Art::Palette::Mix(restColor, accent, lift));
    // Tested after drawing, so the pass that ends the routine has already written the tween's end
    // state.
    return tick.Running(now);
}
