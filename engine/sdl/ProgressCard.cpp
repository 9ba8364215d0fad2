#include "engine/sdl/ProgressCard.h"

#include "engine/sdl/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr Color BACKGROUND{0.09f, 0.1f, 0.13f, 1};
constexpr Color TRACK{0.22f, 0.24f, 0.3f, 1};
constexpr Color FILL{0.96f, 0.78f, 0.3f, 1};
constexpr float LOGO_SIDE = 360;
constexpr float BAR_WIDTH = 640;
constexpr float BAR_HEIGHT = 36;
} // namespace

void ProgressCard::Draw(SceneRenderer& renderer, float fraction) const
{
    // NaN lands on an empty bar.
    const float filled = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    const Vec2 canvas = renderer.View().CanvasSize();
    renderer.FillRect({0, 0, canvas.x, canvas.y}, BACKGROUND);
    const float top = canvas.y / 2 - LOGO_SIDE - 40;
    if (logo)
        renderer.DrawPicture(logo, {(canvas.x - LOGO_SIDE) / 2, top, LOGO_SIDE, LOGO_SIDE}, {1, 1, 1, 1},
                             true);
    const Rect track{(canvas.x - BAR_WIDTH) / 2, canvas.y / 2 + 40, BAR_WIDTH, BAR_HEIGHT};
    renderer.FillRect(track, TRACK);
    // Whole canvas pixels, so a bar that did not move draws the same frame.
    const float width = std::round(BAR_WIDTH * filled);
    renderer.FillRect({track.x, track.y, width, track.height}, FILL);
}

} // namespace engine
