#include "screens/selection/LevelSelect.h"

#include "art/EffectComposer.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "screens/panels/WindowHandler.h"
#include "screens/selection/LevelSelectMenu.h"

bool LevelSelect::first = true;

namespace
{
// A run of the app lasts as long as its game manager. Remembering which manager saw the first
// opening lets a new run in the same process (the next test, a restart) open fresh as well.
engine::Ref<GameManager> firstOpenedBy;
} // namespace

bool LevelSelect::First()
{
    GameManager* manager = GameManager::Instance();
    return first || firstOpenedBy.Get() != manager;
}

void LevelSelect::OnStart()
{
    GameManager* manager = GameManager::Instance();
    if (First())
    {
        if (manager)
            manager->SetPage((manager->MaxLevel() - 1) / LEVELS_PER_PAGE);
        first = false;
        firstOpenedBy = manager;
    }
    activeIndex = manager ? manager->Page() : 0;
    if (activeIndex >= PageCount())
        activeIndex = PageCount() - 1;
    for (int i = 0; i < PageCount(); ++i)
        if (engine::GameObject* page = menus[i].Get())
            page->SetActive(i == activeIndex);
    CheckButtons();
}

void LevelSelect::Previous()
{
    if (activeIndex <= 0 || activeIndex >= PageCount())
        return;
    ShowPage(activeIndex - 1);
}

void LevelSelect::Next()
{
    if (activeIndex + 1 >= PageCount())
        return;
    GameManager* manager = GameManager::Instance();
    const int needed = StarsNeededForPage(activeIndex + 1);
    const int collected = manager ? manager->StarCollectedCount() : 0;
    if (collected < needed)
    {
        if (auto* token = amountToken.Get())
            token->SetValue(needed);
        if (auto* token = collectedToken.Get())
            token->SetValue(collected);
        if (auto* dialog = levelSelectDialog.Get())
            dialog->Show();
        return;
    }
    ShowPage(activeIndex + 1);
}

void LevelSelect::ShowPage(int index)
{
    if (activeIndex >= 0 && activeIndex < PageCount())
        if (engine::GameObject* page = menus[activeIndex].Get())
            page->SetActive(false);
    activeIndex = index;
    if (engine::GameObject* page = menus[activeIndex].Get())
        page->SetActive(true);
    engine::EffectPlayer::Instance().Play(Art::Effects::PAGE);
    if (GameManager* manager = GameManager::Instance())
        manager->SetPage(activeIndex);
    CheckButtons();
}

int LevelSelect::StarsNeededForPage(int index) const
{
    const LevelSelectMenu* menu = menus[index] ? menus[index]->Get<LevelSelectMenu>() : nullptr;
    return menu ? menu->StarAmmount() : 0;
}

bool LevelSelect::NextPageLocked() const
{
    if (activeIndex + 1 >= PageCount())
        return false;
    const GameManager* manager = GameManager::Instance();
    return (manager ? manager->StarCollectedCount() : 0) < StarsNeededForPage(activeIndex + 1);
}

void LevelSelect::CheckButtons()
{
    if (auto* lock = nextLock.Get())
        lock->Object().SetActive(NextPageLocked());
    if (auto* button = previous.Get())
        button->SetInteractable(activeIndex > 0);
    if (auto* button = next.Get())
        button->SetInteractable(activeIndex + 1 < PageCount());
}
