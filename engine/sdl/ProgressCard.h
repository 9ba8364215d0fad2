#pragma once

#include "engine/render/Picture.h"

namespace engine
{

class SceneRenderer;

// The loading card shown while a long piece of work holds up a frame: the splash's dark
// background and emblem with a bar that fills from left to right as the work goes on.
class ProgressCard
{
public:
    explicit ProgressCard(PictureRef logo) : logo(std::move(logo)) {}

    // Draws it over the whole canvas with `fraction` (0 to 1) of the bar filled, between the
    // renderer's BeginFrame and EndFrame.
    void Draw(SceneRenderer& renderer, float fraction) const;

private:
    PictureRef logo;
};

} // namespace engine
