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

class WindowHandler;

// The pager of the level-selection screen: exactly one page of level buttons is switched on at a
// time. The first opening in a run of the app jumps to the page of the highest unlocked level;
// later openings reopen the page last shown (kept in the game manager's Page). Paging back is
// free; paging forward needs the next page's total of collected stars, and when the player has
// too few the dialog says how many are needed and the page stays; until then the next button
// shows a lock. From the keyboard or a controller the levels are a grid the focus walks; moving
// past the page's side edge (no level beside the focused one that way, not even a locked one)
// turns the page that way, and so do the page actions (Page Up and Page
// Down, the controller's triggers), the focus keeping its row on the new page.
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

    // Bound to the page buttons.
    void Previous();
    void Next();

    int ActiveIndex() const { return activeIndex; }
    // Whether there is a page after the one shown and it needs more stars than collected.
    bool NextPageLocked() const;
    // Whether the next opening of the screen is the first of this run of the app.
    static bool First();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Turns one page forward or back (as the page buttons do) and puts the focus on the new page:
    // on the row it was on, at the side it came in from, or where it was for a page action.
    void TurnFocused(int step, bool pastEdge);
    void FocusNewPage();
    // Whether the focus is on one of the shown page's level buttons, and with no level beside it
    // that way, locked or not.
    bool FocusOnPage() const;
    bool AtEdge(engine::Direction way) const;
    void ShowPage(int index);
    void CheckButtons();
    int StarsNeededForPage(int index) const;
    int PageCount() const { return static_cast<int>(menus.size()); }

    int activeIndex = 0;
    struct PendingFocus
    {
        engine::Rect from;
        int step = 0;
        bool pastEdge = false;
    };
    std::optional<PendingFocus> pendingFocus;
    static bool first;
};
