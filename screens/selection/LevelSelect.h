#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tiles/Direction.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <vector>

namespace engine
{
class Button;
class Image;
class LocalisationToken;
} // namespace engine

class PageIndicator;
class WindowHandler;

// The pager of the level-selection screen. Each page of level buttons is a gate: its levels need
// the page's total of collected stars. The layout shows one page at a time, or several side by
// side where they fit (SetPagesShown); the pages in view are switched on and the others off. The
// first opening in a run of the app jumps to the page of the highest unlocked level; later openings
// reopen the page last reached (kept in the game manager's Page), the view starting there. A page
// is open when it is at or before the page reached, or the player has its stars; a page in view
// that is not open shows its gate over its levels (`gates`), which take no touch. Paging back is
// free and goes a view back; paging forward goes to the first page after the view and needs that
// page's stars: with too few the dialog says how many are needed and the view stays, and until
// then the next button shows a lock. One page in view pages exactly as one page at a time always did.
// From the keyboard or a controller the levels in view are a grid the focus walks; moving past the
// view's side edge (no level beside the focused one that way, not even a locked one) turns the
// pages that way, and so do the page actions (Page Up and Page Down, the controller's triggers),
// the focus keeping its row on the new pages.
class LevelSelect : public engine::Cloneable<LevelSelect>
{
public:
    static constexpr int LEVELS_PER_PAGE = 16;

    LevelSelect() = default;
    LevelSelect(const LevelSelect&) = default;

    // Set by the layout.
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;
    std::vector<engine::ObjectRef> menus;
    engine::Ref<WindowHandler> levelSelectDialog;
    engine::Ref<engine::LocalisationToken> amountToken;
    engine::Ref<engine::LocalisationToken> collectedToken;
    // Optional: the lock on the next button, shown while the next page needs more stars.
    engine::Ref<engine::Image> nextLock;
    // Optional, one a page: the gate shown over a page in view that is not open.
    std::vector<engine::ObjectRef> gates;
    // Optional: told whenever the pages in view change.
    engine::Ref<PageIndicator> indicator;

    // Bound to the page buttons.
    void Previous();
    void Next();
    // Bound to a page's gate: the dialog says how many stars that page needs.
    void GateTapped(int page);

    // How many pages the layout shows side by side (at least one, at most all of them).
    void SetPagesShown(int count);
    int PagesShown() const { return pagesShown; }
    // The page reached, and the first page in view.
    int ActiveIndex() const { return activeIndex; }
    int ViewStart() const { return viewStart; }
    int PageCount() const { return static_cast<int>(menus.size()); }
    bool PageOpen(int index) const;
    // Whether there is a page after the view and it needs more stars than collected.
    bool NextPageLocked() const;
    // Whether the next opening of the screen is the first of this run of the app.
    static bool First();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Turns the pages forward or back (as the page buttons do) and puts the focus on the new ones:
    // on the row it was on, at the side it came in from, or where it was for a page action.
    void TurnFocused(int step, bool pastEdge);
    void FocusNewPage();
    // The level buttons of the pages in view.
    std::vector<engine::Button*> LevelsInView() const;
    // Whether the focus is on one of the levels in view, and with no level beside it that way,
    // locked or not.
    bool FocusOnPage() const;
    bool AtEdge(engine::Direction way) const;
    // Reaches page `index` (its view starting there, or as near as the pages allow).
    void Reach(int index);
    void ShowView();
    void CheckButtons();
    void ShowStarsNeeded(int needed);
    int StarsNeededForPage(int index) const;
    int Collected() const;

    int activeIndex = 0;
    int viewStart = 0;
    int pagesShown = 1;
    struct PendingFocus
    {
        engine::Rect from;
        int step = 0;
        bool pastEdge = false;
    };
    std::optional<PendingFocus> pendingFocus;
    static bool first;
};
