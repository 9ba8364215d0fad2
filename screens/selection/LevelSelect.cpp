/*
 * Pages through the levels from two positions: activeIndex, the page reached, and viewStart, the
 * first page in view. ShowView derives the second from the first and then switches pages, gates,
 * buttons and indicator to match, so a change of position has to end there. Turning a page goes
 * through Reach, which also saves it in the game manager. Moving the focus along takes two frames:
 * TurnFocused turns the pages and leaves a request, which OnFrame serves through FocusNewPage in
 * the next one.
 */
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
#include "engine/ui/WidgetGroup.h"
#include "game/GameManager.h"
#include "screens/panels/WindowHandler.h"
#include "screens/selection/LevelSelectButton.h"
#include "screens/selection/LevelSelectMenu.h"
#include "screens/selection/PageIndicator.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Static, so it outlasts the screen's object. Once OnStart has cleared it, First() depends on
// firstOpenedBy alone.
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
        // Taking 1 off keeps a page's last level on its own page: level 16 gives 15 / 16 = page 0,
        // level 17 gives 16 / 16 = page 1.
        if (manager)
            manager->SetPage((manager->MaxLevel() - 1) / LEVELS_PER_PAGE);
        first = false;
        firstOpenedBy = manager;
    }
    activeIndex = manager ? manager->Page() : 0;
    // A saved page beyond the end falls back to the last one. With no pages this leaves -1, which
    // ShowView clamps to 0 for the view.
    if (activeIndex >= PageCount())
        activeIndex = PageCount() - 1;
    ShowView();
}

void LevelSelect::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::Input& input = runtime.GetInput();
    // Served before this frame's actions are read, so they are judged from the focus on the new
    // page.
    if (pendingFocus)
        FocusNewPage();
    // Moves the focus found no button for: past the edge of the pages in view.
    if (input.TakeAction(engine::Action::PageNext))
        TurnFocused(1, false);
    else if (input.TakeAction(engine::Action::PagePrevious))
        TurnFocused(-1, false);
    else if (FocusOnPage() && !runtime.Ui().IsCanvasCovered())
        for (const engine::Direction way : {engine::Direction::Right, engine::Direction::Left})
            if (input.TakeAction(engine::ActionOf(way)) && AtEdge(way))
                TurnFocused(way == engine::Direction::Right ? 1 : -1, true);
}

std::vector<engine::Button*> LevelSelect::LevelsInView() const
{
    std::vector<engine::Button*> levels;
    // With no pages the bound is min(0 + 1, 0) = 0, so `menus` is not read.
    for (int i = viewStart; i < std::min(viewStart + pagesShown, PageCount()); ++i)
        if (const engine::GameObject* page = menus[i].Get())
            for (const LevelSelectButton* level : page->GetAllInChildren<LevelSelectButton>())
                if (auto* button = level->Object().Get<engine::Button>())
                    levels.push_back(button);
    return levels;
}

// Needs a focused widget, which it uses unchecked; OnFrame makes sure of one by asking FocusOnPage
// first.
bool LevelSelect::AtEdge(engine::Direction way) const
{
    // The pages' locked levels are no stop for the focus, but the edge is the view's own.
    std::vector<engine::Widget*> levels;
    for (engine::Button* button : LevelsInView())
        levels.push_back(button);
    const engine::Widget* focused = engine::Runtime::Current().Ui().GetFocus().Focused();
    return !engine::Focus::Neighbour(focused->CanvasRect(), way, levels);
}

bool LevelSelect::FocusOnPage() const
{
    const engine::Widget* focused = engine::Runtime::Current().Ui().GetFocus().Focused();
    if (!focused)
        return false;
    const auto levels = LevelsInView();
    return std::find(levels.begin(), levels.end(), focused) != levels.end();
}

void LevelSelect::TurnFocused(int step, bool pastEdge)
{
    if (engine::Runtime::Current().Ui().IsCanvasCovered())
        return;
    const engine::Widget* before = engine::Runtime::Current().Ui().GetFocus().Focused();
    const bool onPage = FocusOnPage();
    // The position is copied before the turn, which may switch off the page that holds the focused
    // button.
    const engine::Rect from = before ? before->CanvasRect() : engine::Rect{};
    // If viewStart is still the same after the turn, there was no further page or too few stars,
    // and the focus is left where it is.
    const int start = viewStart;
    step > 0 ? Next() : Previous();
    // The new pages' buttons show what they hold once they have started, in the next frame.
    if (viewStart != start && onPage)
        pendingFocus = PendingFocus{from, step, pastEdge};
}

void LevelSelect::FocusNewPage()
{
    // Call only while a request is set. It is cleared before the search, so it is served once even
    // when no button can take the focus.
    const PendingFocus pending = *pendingFocus;
    pendingFocus.reset();
    // The nearest level in view on the focus's row: from the side it came in at when it went past
    // the edge, else under where it was.
    auto score = [&](const engine::Widget& widget)
    {
        const engine::Vec2 at = widget.CanvasRect().Centre();
        const float across = std::abs(at.y - pending.from.Centre().y);
        const float along =
            pending.pastEdge ? (pending.step > 0 ? at.x : -at.x) : std::abs(at.x - pending.from.Centre().x);
        // Pairs compare the row distance first, then the distance along the row. Going forward
        // past the edge from y 100, a button at (40, 100) scores (0, 40) and beats (200, 100) with
        // (0, 200) and (10, 180) with (80, 10). Going back negates x, so the rightmost button
        // wins.
        return std::pair{across, along};
    };
    engine::Widget* best = nullptr;
    for (engine::Button* button : LevelsInView())
        if (button->TakesFocus() && (!best || score(*button) < score(*best)))
            best = button;
    if (best)
        engine::Runtime::Current().Ui().GetFocus().Set(best);
}

void LevelSelect::SetPagesShown(int count)
{
    // The inner max keeps the upper bound at 1 when there are no pages; std::clamp requires that
    // it is not below the lower bound.
    count = std::clamp(count, 1, std::max(1, PageCount()));
    if (count == pagesShown)
        return;
    pagesShown = count;
    // Before the start only the number is kept, since OnStart has yet to settle the page reached
    // and calls ShowView itself.
    if (IsStarted())
        ShowView();
}

bool LevelSelect::PageOpen(int index) const
{
    // Paging back lowers activeIndex too, so a page left behind that way stays open only if its
    // stars have been collected.
    return index <= activeIndex || Collected() >= StarsNeededForPage(index);
}

void LevelSelect::Previous()
{
    if (viewStart <= 0 || activeIndex >= PageCount())
        return;
    // Near the front the step is cut short: with three pages shown and the view at 2, max(0, 2 -
    // 3) gives 0.
    Reach(std::max(0, viewStart - pagesShown));
}

void LevelSelect::Next()
{
    const int target = viewStart + pagesShown;
    if (target >= PageCount())
        return;
    const int needed = StarsNeededForPage(target);
    if (Collected() < needed)
    {
        ShowStarsNeeded(needed);
        return;
    }
    Reach(target);
}

void LevelSelect::GateTapped(int page)
{
    // An index outside the pages is ignored before PageOpen can use it to read `menus`.
    if (page >= 0 && page < PageCount() && !PageOpen(page))
        ShowStarsNeeded(StarsNeededForPage(page));
}

void LevelSelect::ShowStarsNeeded(int needed)
{
    // Both numbers are filled in before the dialog is shown, so it comes up with the current ones.
    if (auto* token = amountToken.Get())
        token->SetValue(needed);
    if (auto* token = collectedToken.Get())
        token->SetValue(Collected());
    if (auto* dialog = levelSelectDialog.Get())
        dialog->Show();
}

void LevelSelect::Reach(int index)
{
    // Must be set before ShowView, which works out both the view and the open pages from it.
    activeIndex = index;
    engine::EffectPlayer::Instance().Play(Art::Effects::PAGE);
    if (GameManager* manager = GameManager::Instance())
        manager->SetPage(activeIndex);
    ShowView();
}

void LevelSelect::ShowView()
{
    // Near the end the view starts before the page reached: with 5 pages, 2 shown and activeIndex
    // 4, it starts at 3 and shows pages 3 and 4.
    viewStart = std::clamp(activeIndex, 0, std::max(0, PageCount() - pagesShown));
    for (int i = 0; i < PageCount(); ++i)
    {
        const bool inView = i >= viewStart && i < viewStart + pagesShown;
        engine::GameObject* page = menus[i].Get();
        if (page)
            page->SetActive(inView);
        const bool open = PageOpen(i);
        if (page)
            if (auto* group = page->Get<engine::WidgetGroup>())
                group->SetInteractable(open);
        // `gates` is optional and may be shorter than `menus`, so its size is checked for each
        // page.
        if (i < static_cast<int>(gates.size()))
            if (engine::GameObject* gate = gates[i].Get())
                gate->SetActive(inView && !open);
    }
    // Pages come and go from the row that holds them.
    if (engine::Runtime::Exists())
        engine::Runtime::Current().Ui().RequestLayout();
    CheckButtons();
    if (PageIndicator* pages = indicator.Get())
        pages->Refresh();
}

int LevelSelect::StarsNeededForPage(int index) const
{
    // The index must be within `menus`. A page without an object or a menu component needs 0 stars
    // and so counts as open.
    const LevelSelectMenu* menu = menus[index] ? menus[index]->Get<LevelSelectMenu>() : nullptr;
    return menu ? menu->StarAmmount() : 0;
}

int LevelSelect::Collected() const
{
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->StarCollectedCount() : 0;
}

bool LevelSelect::NextPageLocked() const
{
    const int target = viewStart + pagesShown;
    // The range test comes first because StarsNeededForPage does not check its index.
    return target < PageCount() && Collected() < StarsNeededForPage(target);
}

void LevelSelect::CheckButtons()
{
    if (auto* lock = nextLock.Get())
        lock->Object().SetActive(NextPageLocked());
    if (auto* button = previous.Get())
        button->SetInteractable(viewStart > 0);
    // Stays pressable while the next page is locked, because that press is what brings up the
    // dialog about the missing stars.
    if (auto* button = next.Get())
        button->SetInteractable(viewStart + pagesShown < PageCount());
}
