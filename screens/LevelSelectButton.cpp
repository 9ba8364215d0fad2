/*
 * Unlocks the button at the screen's start if its level is both within the manager's highest level
 * and among the levels that exist, then shows the stars stored for it. The store key is built
 * first because EnableStars reads it.
 */
#include "screens/LevelSelectButton.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/FormatComposite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

void LevelSelectButton::OnStart()
{
    button = Object().Get<engine::Button>();
    // Level 7 gives "Level_7_StarCount".
    key = engine::FormatComposite(FORMAT, {std::to_string(level)}).value_or(FORMAT);
    GameManager* manager = GameManager::Instance();
    if (manager && level <= manager->MaxLevel() && level <= manager->LevelCount())
        EnableButton();
}

void LevelSelectButton::EnableButton()
{
    if (auto* widget = button.Get())
        widget->SetInteractable(true);
    if (auto* number = text.Get())
    {
        number->Object().SetActive(true);
        number->SetText(std::to_string(level));
    }
    for (auto& star : disabledStars)
        if (auto* image = star.Get())
            image->Object().SetActive(true);
    EnableStars();
}

void LevelSelectButton::EnableStars()
{
    engine::SettingsStore& store = engine::Runtime::Current().Store();
    if (!store.HasKey(key))
        return;
    const int best = store.GetInt(key);
    // Both limits count: with three star images, a stored 5 lights three and a stored 0 lights
    // none.
    for (int i = 0; i < best && i < static_cast<int>(stars.size()); ++i)
        if (auto* image = stars[i].Get())
            image->Object().SetActive(true);
}
