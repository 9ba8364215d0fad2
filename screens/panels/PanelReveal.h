#pragma once

#include "engine/core/Component.h"

namespace engine
{
class Routine;
}

// Lets a panel that has just been shown appear after a pause, fading in: the panel counts as
// shown at once (its window handler is active and it covers the board, so play stops there and
// then), but it is drawn, and its buttons answer, only once the pause is over. Sits on the
// panel's object beside its window handler and widget group. Seconds of game time.
class PanelReveal : public engine::Cloneable<PanelReveal>
{
public:
    PanelReveal() = default;
    PanelReveal(const PanelReveal&) = default;

    static constexpr float FADE_SECONDS = 0.15f;

    // Call right after the panel's Show(): hidden for `pause`, then faded in.
    void Reveal(float pause);
    // Whether the panel is still waiting or fading in.
    bool IsRevealing() const { return revealing; }

private:
    engine::Routine Play(float pause);
    // Whether the panel was hidden again meanwhile, which ends the reveal.
    bool PanelHidden() const;

    bool revealing = false;
};
