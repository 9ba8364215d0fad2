/*
 * Decides which widget has the keyboard or controller focus and what the focus keys do to it. Each
 * Update collects the candidates, starting at the last screen-covering widget in draw order, and
 * either enters a new scope or makes sure the old focus is still a candidate. After that an open
 * list gets the input first, and otherwise cycling, directions and confirm follow, each taking the
 * actions it uses. The focus, its last rectangle and the screen's remembered place live on between
 * updates, so the order of these steps matters.
 */
#include "engine/ui/Focus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine
{

namespace
{
// All three must hold for a widget to shut off the focus from what is drawn before it.
bool Covers(const UiSystem& ui, const Widget& widget)
{
    return widget.IsShown() && widget.CatchesPointer() && ui.CoversScreen(widget);
}

// Strict, so ranges that only touch do not count: 0 to 10 and 10 to 20 compare 10 > 10.
bool Overlap(float start, float length, float otherStart, float otherLength)
{
    return std::min(start + length, otherStart + otherLength) > std::max(start, otherStart);
}

float DistanceSquared(Vec2 a, Vec2 b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// How a candidate lies from a rectangle, seen along a direction.
struct Bearing
{
    // Centre to centre along the direction (positive: that way), across it, and edge to edge along it.
    float along = 0;
    float across = 0;
    float gap = 0;
    // Whether the two share some extent across the direction, such as a common stretch of height
    // when going left or right.
    bool level = false;
};

// Signs are turned so that positive means further that way. Going right from x 0, width 100, to x
// 130, width 50, the centres 50 and 155 give along 105, and the edges give gap 30. The gap is
// negative where the rectangles overlap along the way.
Bearing BearingOf(const Rect& from, const Rect& to, Direction direction)
{
    const Vec2 a = from.Centre(), b = to.Centre();
    // Canvas y grows downwards.
    switch (direction)
    {
    case Direction::Right:
        return {b.x - a.x, b.y - a.y, to.x - (from.x + from.width),
                Overlap(from.y, from.height, to.y, to.height)};
    case Direction::Left:
        return {a.x - b.x, b.y - a.y, from.x - (to.x + to.width),
                Overlap(from.y, from.height, to.y, to.height)};
    case Direction::Down:
        return {b.y - a.y, b.x - a.x, to.y - (from.y + from.height),
                Overlap(from.x, from.width, to.x, to.width)};
    case Direction::Up:
        break;
    }
    return {a.y - b.y, b.x - a.x, from.y - (to.y + to.height), Overlap(from.x, from.width, to.x, to.width)};
}
} // namespace

// The search runs through to the end because the last cover wins. That cover is itself among the
// widgets asked, so it can be a candidate too. `scope` receives null when nothing covers the
// screen.
std::vector<Widget*> Focus::Candidates(const UiSystem& ui, Widget** scope)
{
    const std::vector<Widget*> drawOrder = ui.DrawOrder();
    std::size_t first = 0;
    Widget* cover = nullptr;
    for (std::size_t i = 0; i < drawOrder.size(); ++i)
        if (Covers(ui, *drawOrder[i]))
        {
            first = i;
            cover = drawOrder[i];
        }
    if (scope)
        *scope = cover;
    std::vector<Widget*> candidates;
    for (std::size_t i = first; i < drawOrder.size(); ++i)
        if (drawOrder[i]->TakesFocus())
            candidates.push_back(drawOrder[i]);
    return ReadingOrder(std::move(candidates));
}

std::vector<Widget*> Focus::ReadingOrder(std::vector<Widget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Widget* a, const Widget* b)
                     { return a->CanvasRect().Centre().y < b->CanvasRect().Centre().y; });
    // A row is every widget whose middle lies within the height of the row's first.
    std::vector<Widget*> ordered;
    for (std::size_t start = 0; start < widgets.size();)
    {
        // The row is measured against its first widget alone, so a staircase of widgets does not
        // chain into one row. A head at y 100 with height 40 takes in centres down to 140.
        const Rect head = widgets[start]->CanvasRect();
        // Starts past the head, so each round moves on even when the head has no height.
        std::size_t end = start + 1;
        while (end < widgets.size() && widgets[end]->CanvasRect().Centre().y <= head.y + head.height)
            ++end;
        std::stable_sort(widgets.begin() + static_cast<std::ptrdiff_t>(start),
                         widgets.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Widget* a, const Widget* b)
                         { return a->CanvasRect().Centre().x < b->CanvasRect().Centre().x; });
        ordered.insert(ordered.end(), widgets.begin() + static_cast<std::ptrdiff_t>(start),
                       widgets.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
    return ordered;
}

// Picks the lowest score, compared part by part: level candidates first, then the smaller gap,
// then the smaller sideways offset. A level widget 200 away therefore beats one 20 away that is
// not level. On a tie the earlier candidate stays, and null means nothing lies that way.
Widget* Focus::Neighbour(const Rect& from, Direction direction, const std::vector<Widget*>& candidates)
{
    Widget* best = nullptr;
    std::tuple<int, float, float> bestScore;
    for (Widget* candidate : candidates)
    {
        const Bearing bearing = BearingOf(from, candidate->CanvasRect(), direction);
        // Beyond the middle that way, and level with it or within 45 degrees of the way.
        if (bearing.along <= 0.5f || (!bearing.level && std::abs(bearing.across) > bearing.along))
            continue;
        const std::tuple<int, float, float> score{bearing.level ? 0 : 1, bearing.gap,
                                                  std::abs(bearing.across)};
        if (!best || score < bestScore)
        {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void Focus::Update(Input& input, const UiSystem& ui, const Scene& world, int screenLoads)
{
    // Returns before any state changes, so a screen load that happens meanwhile is still noticed
    // by the next update that gets through.
    if (input.Withheld())
        return;
    Widget* cover = nullptr;
    const std::vector<Widget*> candidates = Candidates(ui, &cover);
    const bool newScreen = loads != screenLoads;
    // Both places are forgotten before the scope is entered, or EnterScope could bring back a
    // focus from the screen before.
    if (newScreen)
    {
        loads = screenLoads;
        screenFocus = nullptr;
        focused = nullptr;
    }
    // The last test covers a scope reference that has come to read null: it then equals a null
    // cover, and only inDialog tells that a dialog was left.
    if (newScreen || !inScope || scope.Get() != cover || (!cover && inDialog))
    {
        // Leaving the screen for a dialog keeps the screen's place.
        if (inScope && !inDialog && cover)
            screenFocus = focused;
        // RestOf reads the scope and EnterScope reads inDialog, so these are set before the two
        // calls.
        scope = cover;
        inDialog = cover != nullptr;
        inScope = true;
        rest = RestOf(world);
        EnterScope(candidates);
    }
    else
        Keep(candidates);
    // Read before it is overwritten: it tells whether the pointer was the last device at the
    // previous update, so the first key after it can just reveal the focus.
    const bool wasHidden = previousDevice == InputDevice::Pointer;
    previousDevice = input.LastDevice();
    if (!SteerOpenList(input))
    {
        Cycle(input, candidates, wasHidden);
        Move(input, candidates, wasHidden);
        Confirm(input);
    }
    const Widget* widget = focused.Get();
    // Kept up to date while the widget exists, since Keep needs the place after it is gone.
    if (widget)
        lastRect = widget->CanvasRect();
    ringShown = input.LastDevice() != InputDevice::Pointer && widget && !ui.CoversScreen(*widget);
}

void Focus::Set(Widget* widget)
{
    focused = widget;
    hadFocus = widget != nullptr;
    if (widget)
        lastRect = widget->CanvasRect();
}

// A cover answers for itself through its own object, and is Idle without a FocusRest. With no
// cover, the first FocusRest on an object without a widget speaks for the screen.
FocusRest::Kind Focus::RestOf(const Scene& world) const
{
    if (const Widget* cover = scope.Get())
    {
        const FocusRest* onCover = cover->Object().Get<FocusRest>();
        return onCover ? onCover->RestKind() : FocusRest::Kind::Idle;
    }
    for (const FocusRest* candidate : world.FindComponents<FocusRest>())
        if (!candidate->Object().Get<Widget>())
            return candidate->RestKind();
    return FocusRest::Kind::Idle;
}

// Prefers the screen's remembered widget if it is still a candidate, then the first candidate that
// asks for the focus. With neither, the scope starts without a focus.
void Focus::EnterScope(const std::vector<Widget*>& candidates)
{
    Widget* target = nullptr;
    if (!inDialog)
        if (Widget* kept = screenFocus.Get();
            kept && std::find(candidates.begin(), candidates.end(), kept) != candidates.end())
            target = kept;
    if (!target)
        for (Widget* candidate : candidates)
            if (candidate->PreferredFocus())
            {
                target = candidate;
                break;
            }
    Set(target);
}

void Focus::Keep(const std::vector<Widget*>& candidates)
{
    // An empty focus counts as lost only while hadFocus is set, meaning the widget vanished by
    // itself. One cleared through Set stays empty.
    Widget* widget = focused.Get();
    const bool lost =
        widget ? std::find(candidates.begin(), candidates.end(), widget) == candidates.end() : hadFocus;
    if (lost)
    {
        Widget* nearest = nullptr;
        for (Widget* candidate : candidates)
            if (!nearest || DistanceSquared(candidate->CanvasRect().Centre(), lastRect.Centre()) <
                                DistanceSquared(nearest->CanvasRect().Centre(), lastRect.Centre()))
                nearest = candidate;
        // With no candidates this sets null and clears hadFocus, so later updates do not pick a
        // widget unasked.
        Set(nearest);
    }
}

void Focus::Cycle(Input& input, const std::vector<Widget*>& candidates, bool wasHidden)
{
    for (const Action action : {Action::FocusNext, Action::FocusPrevious})
    {
        if (!input.TakeAction(action) || candidates.empty())
            continue;
        // The action is already taken, so this press has no effect beyond showing the ring.
        if (wasHidden && focused)
            continue;
        const auto at = std::find(candidates.begin(), candidates.end(), focused.Get());
        const int count = static_cast<int>(candidates.size());
        // Where the rest is a stop of its own, it lies before the first and after the last.
        const int restIndex =
            rest == FocusRest::Kind::Board ? -1 : (action == Action::FocusNext ? 0 : count - 1);
        int index = at == candidates.end() ? -1 : static_cast<int>(at - candidates.begin());
        if (action == Action::FocusNext)
            index = index < 0 ? 0 : (index + 1 < count ? index + 1 : restIndex);
        else
            index = index < 0 ? count - 1 : (index > 0 ? index - 1 : restIndex);
        Set(index < 0 ? nullptr : candidates[static_cast<std::size_t>(index)]);
    }
}

void Focus::Move(Input& input, const std::vector<Widget*>& candidates, bool wasHidden)
{
    for (const Action action : DIRECTION_ACTIONS)
    {
        if (!input.ActionPressed(action))
            continue;
        // Fetched anew for each direction, as an earlier one in the same update may have moved the
        // focus.
        Widget* widget = focused.Get();
        if (!widget)
        {
            // The action is taken last, only once it will be used; on a Board rest the directions
            // stay available to other readers of the input.
            if (rest == FocusRest::Kind::Idle && !candidates.empty() && input.TakeAction(action))
                Set(candidates.front());
            continue;
        }
        // After a touch or a click the first direction only shows where the focus is.
        if (wasHidden)
        {
            input.TakeAction(action);
            continue;
        }
        // Without a neighbour that way the action is left untaken.
        if (Widget* next = Neighbour(widget->CanvasRect(), *DirectionOf(action), candidates))
        {
            input.TakeAction(action);
            Set(next);
        }
    }
}

void Focus::Confirm(Input& input)
{
    Widget* widget = focused.Get();
    if (!widget || !input.ActionPressed(Action::Confirm))
        return;
    // Taken before the handlers run, and also when the widget is neither a button nor a list.
    input.TakeAction(Action::Confirm);
    if (auto* button = dynamic_cast<Button*>(widget))
        button->Activate();
    else if (auto* list = dynamic_cast<Dropdown*>(widget))
        list->SetOpen(true);
}

// Returns true when the list has used this update's input, which makes Update skip the other
// steps. Up on the first option and Down on the last are taken without effect.
bool Focus::SteerOpenList(Input& input)
{
    auto* list = dynamic_cast<Dropdown*>(focused.Get());
    if (!list || !list->IsOpen())
        return false;
    const int last = static_cast<int>(list->Options().size()) - 1;
    if (input.TakeAction(Action::Up) && list->Value() > 0)
        list->SetValue(list->Value() - 1);
    if (input.TakeAction(Action::Down) && list->Value() < last)
        list->SetValue(list->Value() + 1);
    // Taken unused, so that Move does not act on them if this returns false below.
    input.TakeAction(Action::Left);
    input.TakeAction(Action::Right);
    if (input.TakeAction(Action::Confirm) || input.TakeAction(Action::Back))
        list->SetOpen(false);
    // Moving on closes the list and goes on as from a closed one.
    if (input.ActionPressed(Action::FocusNext) || input.ActionPressed(Action::FocusPrevious))
    {
        list->SetOpen(false);
        return false;
    }
    return true;
}

} // namespace engine
