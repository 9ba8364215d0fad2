#pragma once

#include "engine/core/Component.h"

// F11, Alt+Enter and whatever else the action map binds to full screen, on every screen: the game
// fills its display or goes back to its window, and the choice is kept for the next run (see
// GameManager::SetFullscreen). Kept across screens with the game manager.
class FullscreenToggle : public engine::Cloneable<FullscreenToggle>
{
public:
    FullscreenToggle() = default;
    FullscreenToggle(const FullscreenToggle&) = default;

protected:
    void OnFrame() override;
};
