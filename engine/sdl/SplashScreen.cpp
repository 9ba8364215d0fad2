#include "engine/sdl/SplashScreen.h"

#include "engine/sdl/render/SceneRenderer.h"

#include <algorithm>

namespace engine
{

namespace
{
constexpr Color BACKGROUND{0.09f, 0.1f, 0.13f, 1};
constexpr Color TITLE{0.96f, 0.95f, 0.9f, 1};
constexpr float LOGO_SIDE = 560;
} // namespace

float SplashScreen::Opacity(double seconds)
{
    if (seconds <= HOLD_SECONDS)
        return 1;
    const double t = std::clamp((seconds - HOLD_SECONDS) / FADE_SECONDS, 0.0, 1.0);
    // Eased, so the fade neither starts nor ends with a jolt.
    return static_cast<float>(1 - t * t * (3 - 2 * t));
}

void SplashScreen::Draw(SceneRenderer& renderer, float opacity) const
{
    if (opacity <= 0)
        return;
    const Vec2 canvas = renderer.View().CanvasSize();
    renderer.FillRect({0, 0, canvas.x, canvas.y}, {BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, opacity});
    // The emblem and name are gone by the middle of the fade, so they never show through the
    // screen beneath, which has its own; then the dark veil lifts.
    const float content = std::clamp(2 * opacity - 1, 0.0f, 1.0f);
    if (content <= 0)
        return;
    const float top = canvas.y / 2 - LOGO_SIDE / 2 - 140;
    if (logo)
        renderer.DrawPicture(logo, {(canvas.x - LOGO_SIDE) / 2, top, LOGO_SIDE, LOGO_SIDE},
                             {1, 1, 1, content}, true);
    TextStyle style;
    style.fontSize = 96;
    style.bold = true;
    style.color = {TITLE.r, TITLE.g, TITLE.b, content};
    style.wrap = false;
    renderer.DrawText("CRATE SWITCH", {0, top + LOGO_SIDE + 60, canvas.x, 140}, style);
}

} // namespace engine
