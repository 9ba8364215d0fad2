#pragma once

#include "engine/render/Picture.h"

namespace engine
{

class SceneRenderer;

// The start-up splash over the first frames: a dark background, the game's emblem and its name,
// shown at full strength for HOLD_SECONDS of real time, then fading out over FADE_SECONDS to
// reveal the screen that has been running beneath it.
class SplashScreen
{
public:
    static constexpr double HOLD_SECONDS = 0.8;
    static constexpr double FADE_SECONDS = 0.4;

    explicit SplashScreen(PictureRef logo) : logo(std::move(logo)) {}

    // Opacity `seconds` after the first frame: 1 while held, falling smoothly to 0.
    static float Opacity(double seconds);
    static bool Finished(double seconds) { return seconds >= HOLD_SECONDS + FADE_SECONDS; }

    // Draws it over the canvas at the given opacity (between the renderer's BeginFrame and
    // EndFrame).
    void Draw(SceneRenderer& renderer, float opacity) const;

private:
    PictureRef logo;
};

} // namespace engine
