#include "screens/selection/LevelSelect.h"

#include "art/EffectComposer.h"
#include "engine/app/Runtime.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "screens/panels/WindowHandler.h"
#include "screens/selection/LevelSelectMenu.h"

#include <cmath>
#include <utility>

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

void LevelSelect::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::Input& input = runtime.GetInput();
    if (pendingFocus)
        FocusNewPage();
    // Moves the focus found no button for: past the edge of the page.
    if (input.TakeAction(engine::Action::PageNext))
        TurnFocused(1, false);
    else if (input.TakeAction(engine::Action::PagePrevious))
        TurnFocused(-1, false);
    else if (FocusOnPage() && !runtime.Ui().IsCanvasCovered())
        for (const engine::Direction way : {engine::Direction::Right, engine::Direction::Left})
            if (input.TakeAction(engine::ActionOf(way)) && AtEdge(way))
                TurnFocused(way == engine::Direction::Right ? 1 : -1, true);
}

bool LevelSelect::AtEdge(engine::Direction way) const
{
    // The page's locked levels are no stop for the focus, but the edge is the page's own.
    std::vector<engine::Widget*> levels;
    for (engine::GameObject* child : menus[activeIndex]->Children())
        if (auto* button = child->Get<engine::Button>())
            levels.push_back(button);
    const engine::Widget* focused = engine::Runtime::Current().Ui().GetFocus().Focused();
    return !engine::Focus::Neighbour(focused->CanvasRect(), way, levels);
}

bool LevelSelect::FocusOnPage() const
{
    const engine::Widget* focused = engine::Runtime::Current().Ui().GetFocus().Focused();
    const engine::GameObject* page =
        activeIndex >= 0 && activeIndex < PageCount() ? menus[activeIndex].Get() : nullptr;
    return focused && page && focused->Object().Parent() == page;
}

void LevelSelect::TurnFocused(int step, bool pastEdge)
{
    if (engine::Runtime::Current().Ui().IsCanvasCovered())
        return;
    const engine::Widget* before = engine::Runtime::Current().Ui().GetFocus().Focused();
    const bool onPage = FocusOnPage();
    const engine::Rect from = before ? before->CanvasRect() : engine::Rect{};
    const int page = activeIndex;
    step > 0 ? Next() : Previous();
    // The new page's buttons show what they hold once they have started, in the next frame.
    if (activeIndex != page && onPage)
        pendingFocus = PendingFocus{from, step, pastEdge};
}

void LevelSelect::FocusNewPage()
{
    const PendingFocus pending = *pendingFocus;
    pendingFocus.reset();
    // The nearest level of the new page on the focus's row: from the side it came in at when it
    // went past the edge, else under where it was.
    auto score = [&](const engine::Widget& widget)
    {
        const engine::Vec2 at = widget.CanvasRect().Centre();
        const float across = std::abs(at.y - pending.from.Centre().y);
        const float along =
            pending.pastEdge ? (pending.step > 0 ? at.x : -at.x) : std::abs(at.x - pending.from.Centre().x);
        return std::pair{across, along};
    };
    engine::Widget* best = nullptr;
    if (engine::GameObject* shown = menus[activeIndex].Get())
        for (engine::GameObject* child : shown->Children())
            if (auto* button = child->Get<engine::Button>(); button && button->TakesFocus())
                if (!best || score(*button) < score(*best))
                    best = button;
    if (best)
        engine::Runtime::Current().Ui().GetFocus().Set(best);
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
