#pragma once

#include "engine/app/WindowPlacement.h"

#include <optional>

namespace engine
{
class SettingsStore;
}

// The desktop window's size, place and full screen between runs, in the settings store under keys
// of their own (SettingsKeys::WINDOW_*). What a hand-edited or damaged file holds is never trusted
// further than the window can be kept on a display (see WindowPlacement::KeptOn).
class WindowMemory
{
public:
    // The window as the last run left it; nothing when no run has kept one (or its size is not a
    // pair of whole numbers).
    static std::optional<engine::WindowPlacement> Recall(const engine::SettingsStore& store);
    static void Keep(engine::SettingsStore& store, const engine::WindowPlacement& placement);
};
