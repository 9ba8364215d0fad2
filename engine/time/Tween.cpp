/*
 * Computes a clamped progress from the game clock and two easing curves over such a progress.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

float Tween::Progress(double now) const
{
    // Also keeps a zero length out of the division below.
    if (!started || seconds <= 0)
        return 1;
    return static_cast<float>(std::clamp((now - startTime) / seconds, 0.0, 1.0));
}

float Tween::EaseOut(float t)
{
    // Half way, at 0.5, the result is 1 - 0.25 = 0.75.
    const float rest = 1 - std::clamp(t, 0.0f, 1.0f);
    return 1 - rest * rest;
}

float Tween::OutAndBack(float t)
{
    return std::sin(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f));
}

} // namespace engine
