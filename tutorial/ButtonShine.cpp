/*
 * Tints a button from its own colour towards gold and back while an animator flag is on. Each mix
 * starts from the tint read at the start, so nothing builds up over frames, and a cleared flag
 * restores that tint and resets the clock.
 */
#include "tutorial/ButtonShine.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialUI.h"

#include <cmath>
#include <numbers>

namespace Tutorial
{

namespace
{
// The warm gold the glow reaches at its height.
constexpr engine::Color GOLD{1.0f, 0.78f, 0.25f, 1.0f};

float Mix(float from, float to, float amount)
{
    return from + (to - from) * amount;
}
} // namespace

void ButtonShine::OnStart()
{
    animator = Object().Get<engine::Animator>();
    button = Object().Get<engine::Button>();
    if (button)
        ownTint = button->tint;
}

void ButtonShine::OnFrame()
{
    if (!animator || !button)
        return;
    if (!animator->GetBool(TutorialUI::SHINE))
    {
        seconds = 0;
        glow = 0;
        button->tint = ownTint;
        return;
    }
    seconds += engine::Runtime::Current().GetTime().DeltaTime();
    const float phase = std::fmod(seconds, PERIOD) / PERIOD;
    // Zero at both ends of a period, so repeats join without a jump: at 0.3 s the phase is 0.25
    // and the glow 0.5, at 0.6 s it is 1.
    glow = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    button->tint = {Mix(ownTint.r, GOLD.r, glow), Mix(ownTint.g, GOLD.g, glow), Mix(ownTint.b, GOLD.b, glow),
                    ownTint.a};
}

} // namespace Tutorial
