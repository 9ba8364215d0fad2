/*
 * Turns one yes/no value into matching pairs of updates: the game manager's flags, the ticks, the
 * icon tints and the stored texts. Both buttons and OnStart end in Choose, so opening the screen
 * follows the same path as a press and stores the choice again. Each pair is written as the value
 * and its opposite, which leaves exactly one scheme chosen.
 */
#include "screens/menus/ControlChooser.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/SettingsKeys.h"

namespace
{
constexpr engine::Color CHOSEN{0, 0, 0, 1};
// A grey of 131 on the 0-to-1 scale saturates every channel at 1: the icon keeps its own colours
// and only the half opacity remains.
constexpr engine::Color NOT_CHOSEN{1, 1, 1, 0.5f};

void Tint(const engine::Ref<engine::Image>& icon, engine::Color tint)
{
    if (auto* image = icon.Get())
        image->SetTint(tint);
}
} // namespace

void ControlChooser::OnStart()
{
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    // With both flags set the on-screen pad wins and Choose clears the other; with neither set,
    // the icons and ticks stay as the layout left them.
    if (manager->IsOnscreenControl())
        ChangeToOnscreen();
    else if (manager->IsSwipeControl())
        ChangeToSwipe();
}

void ControlChooser::ChangeToOnscreen()
{
    Choose(true);
}
void ControlChooser::ChangeToSwipe()
{
    Choose(false);
}

void ControlChooser::Choose(bool onscreen)
{
    if (GameManager* manager = GameManager::Instance())
    {
        manager->SetIsSwipeControl(!onscreen);
        manager->SetIsOnscreenControl(onscreen);
    }
    if (auto* mark = onscreenMark.Get())
        mark->Object().SetActive(onscreen);
    if (auto* mark = swipeMark.Get())
        mark->Object().SetActive(!onscreen);
    Tint(onscreen ? onscreenControl : swipeControl, CHOSEN);
    Tint(onscreen ? swipeControl : onscreenControl, NOT_CHOSEN);
    engine::SettingsStore& store = engine::Runtime::Current().Store();
    store.SetString(SettingsKeys::ONSCREEN_CONTROL, SettingsKeys::BoolText(onscreen));
    store.SetString(SettingsKeys::SWIPE_CONTROL, SettingsKeys::BoolText(!onscreen));
}
