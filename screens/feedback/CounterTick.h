#pragma once

#include "engine/core/Component.h"
#include "engine/render/Picture.h"
#include "engine/time/Tween.h"
#include "game/PlayListener.h"

namespace engine
{
class Routine;
class Text;
} // namespace engine

// The push counter's tick: when the count changes (a push, or the undo of one) the text on its
// object hops up a little and back, briefly in the accent colour, so the eye catches the new number.
// The text itself is the controller's; only where and in which colour it is drawn changes, and both
// are back as they were when the tick is over. Nothing ticks with reduced motion.
class CounterTick : public engine::Cloneable<CounterTick>, public PlayListener
{
public:
    CounterTick() = default;
    CounterTick(const CounterTick& other) : Cloneable(other) {}

    static constexpr float TICK_SECONDS = 0.24f;
    // Design units the text's drawing rises at the top of the hop; its rectangle stays put, so
    // the layout may move it meanwhile.
    static constexpr float RISE = 12;

    void OnPushesChanged(int pushCount) override;
    bool IsTicking() const;

protected:
    void OnCreate() override;

private:
    engine::Routine Play();
    bool Apply();

    engine::Tween tick;
    engine::Color restColor;
    bool playing = false;
    unsigned playingEpoch = 0;
};
