/*
 * Carries the window's placement to and from the settings store. A width or height that is
 * missing, out of range or not positive voids the whole recall, while a bad position or
 * full-screen value only loses itself.
 */
#include "app/session/WindowMemory.h"

#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"

namespace
{
// Far beyond any display, and within reach of the arithmetic that keeps the window on one.
constexpr int LARGEST = 1 << 20;

// A value beyond the limit counts as absent: 1048576 is accepted, 1048577 is not.
std::optional<int> Whole(const engine::SettingsStore& store, const char* key)
{
    if (!store.HasInt(key))
        return std::nullopt;
    const int value = store.GetInt(key);
    if (value < -LARGEST || value > LARGEST)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<engine::WindowPlacement> WindowMemory::Recall(const engine::SettingsStore& store)
{
    const auto width = Whole(store, SettingsKeys::WINDOW_WIDTH);
    const auto height = Whole(store, SettingsKeys::WINDOW_HEIGHT);
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    engine::WindowPlacement placement;
    placement.width = *width;
    placement.height = *height;
    const auto x = Whole(store, SettingsKeys::WINDOW_X);
    const auto y = Whole(store, SettingsKeys::WINDOW_Y);
    // One coordinate alone is dropped, and the size still stands. Negative ones are accepted.
    if (x && y)
    {
        placement.x = *x;
        placement.y = *y;
        placement.positioned = true;
    }
    if (store.HasKey(SettingsKeys::WINDOW_FULLSCREEN))
        placement.fullscreen =
            SettingsKeys::ParseBool(store.GetString(SettingsKeys::WINDOW_FULLSCREEN)).value_or(false);
    return placement;
}

void WindowMemory::Keep(engine::SettingsStore& store, const engine::WindowPlacement& placement)
{
    engine::SettingsStore::Batch batch(store);
    store.SetInt(SettingsKeys::WINDOW_WIDTH, placement.width);
    store.SetInt(SettingsKeys::WINDOW_HEIGHT, placement.height);
    // Without a position, any x and y kept earlier stay in the store, and Recall will pair them
    // with the new size.
    if (placement.positioned)
    {
        store.SetInt(SettingsKeys::WINDOW_X, placement.x);
        store.SetInt(SettingsKeys::WINDOW_Y, placement.y);
    }
    store.SetString(SettingsKeys::WINDOW_FULLSCREEN, SettingsKeys::BoolText(placement.fullscreen));
}
