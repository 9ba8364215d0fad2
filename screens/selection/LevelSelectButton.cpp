/*
 * Unlocks a level's button when the screen starts, drawing on two sources: the highest unlocked
 * level held by the game manager and the star counts in the settings store. OnStart builds the
 * store key before it calls EnableButton, because EnableStars reads that key at the end of the
 * chain. A level past either limit in OnStart leaves the layout's locked look untouched.
 */
#include "screens/selection/LevelSelectButton.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/FormatComposite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

#include <algorithm>

void LevelSelectButton::OnStart()
{
    button = Object().Get<engine::Button>();
    key = engine::FormatComposite(FORMAT, {std::to_string(level)}).value_or(FORMAT);
    GameManager* manager = GameManager::Instance();
    // With MaxLevel 13 and LevelCount 12, a button for level 13 stays locked.
    if (manager && level <= manager->MaxLevel() && level <= manager->LevelCount())
        EnableButton();
}

void LevelSelectButton::EnableButton()
{
    // An empty optional never equals an int, so once every unlocked level is finished no button
    // takes the ring or the focus.
    const bool next = NextToPlay() == level;
    if (auto* widget = button.Get())
    {
        widget->SetInteractable(true);
        // The keyboard's and controller's focus comes to the level to play next.
        widget->SetPreferredFocus(next);
    }
    if (auto* number = text.Get())
    {
        number->Object().SetActive(true);
        number->SetText(std::to_string(level));
    }
    const bool finished = IsFinished(level);
    auto show = [](const engine::Ref<engine::Image>& ref, bool shown)
    {
        if (auto* image = ref.Get())
            image->Object().SetActive(shown);
    };
    show(starWell, finished);
    for (auto& star : disabledStars)
        show(star, finished);
    show(nextRing, next);
    EnableStars();
}

bool LevelSelectButton::IsFinished(int level)
{
    const GameManager* manager = GameManager::Instance();
    const std::string levelKey = engine::FormatComposite(FORMAT, {std::to_string(level)}).value_or(FORMAT);
    // With MaxLevel 5, level 4 is finished even without a stored key, while level 5 needs its key.
    return engine::Runtime::Current().Store().HasKey(levelKey) || (manager && level < manager->MaxLevel());
}

std::optional<int> LevelSelectButton::NextToPlay()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager)
        return std::nullopt;
    const int last = std::min(manager->MaxLevel(), manager->LevelCount());
    for (int candidate = 1; candidate <= last; ++candidate)
        if (!IsFinished(candidate))
            return candidate;
    return std::nullopt;
}

void LevelSelectButton::EnableStars()
{
    engine::SettingsStore& store = engine::Runtime::Current().Store();
    if (!store.HasKey(key))
        return;
    const int best = store.GetInt(key);
    // A stored 5 with three star images lights three; zero lights none.
    for (int i = 0; i < best && i < static_cast<int>(stars.size()); ++i)
        if (auto* image = stars[i].Get())
            image->Object().SetActive(true);
}
