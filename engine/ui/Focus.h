#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusRest.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <vector>

namespace engine
{

class Scene;
class UiSystem;

// The keyboard's and the game controller's focus: which button (or list) a confirm presses. The
// focus stays within the scope on top: the widgets drawn from the topmost shown backdrop that
// covers the canvas (a dialog's) onwards, or the whole screen when none is up. A scope opens on its
// preferred widget (a dialog's default button) or at rest (FocusRest). Directions move to the
// nearest widget that way, by the widgets' canvas rectangles, so it follows any layout: first
// those level with it, else those within 45 degrees; Tab and Shift+Tab go through them in reading
// order, row by row. A confirm presses the focused widget (a list opens; up and down then choose
// and confirm or back closes it). An action the focus acts on is taken; one it finds nothing for
// (a move past the edge, a confirm at rest) is left to the screen. The ring that shows the focus
// is for keys and controllers only: it hides at a touch or a click, and the first direction after
// one only brings it back. When a dialog closes, the screen's focus comes back where it was; a
// focused widget that can no longer take the focus hands it to its nearest neighbour.
class Focus
{
public:
    // Frame step 5, after the pointer: acts on this frame's actions within the scope on top of the
    // UI's widgets. Does nothing while the input is withheld (a modal layer is up).
    void Update(Input& input, const UiSystem& ui, const Scene& world, int screenLoads);

    Widget* Focused() const { return focused.Get(); }
    // Whether the ring around the focused widget shows: keys or a controller were used last, and the
    // widget is not a catch-all spanning the whole screen.
    bool RingShown() const { return ringShown && focused.Get(); }
    // Moves the focus (a screen that turned a page keeps the player's place on it).
    void Set(Widget* widget);

    // The widgets the focus may take in the scope on top, in reading order, and the backdrop of
    // that scope (nothing for the screen).
    static std::vector<Widget*> Candidates(const UiSystem& ui, Widget** scope);
    // The nearest candidate from `from` towards `direction`, or nothing.
    static Widget* Neighbour(const Rect& from, Direction direction, const std::vector<Widget*>& candidates);
    static std::vector<Widget*> ReadingOrder(std::vector<Widget*> widgets);

private:
    void EnterScope(const std::vector<Widget*>& candidates);
    void Keep(const std::vector<Widget*>& candidates);
    void Cycle(Input& input, const std::vector<Widget*>& candidates, bool wasHidden);
    void Move(Input& input, const std::vector<Widget*>& candidates, bool wasHidden);
    void Confirm(Input& input);
    // A list open under the focus takes the directions, confirm and back.
    bool SteerOpenList(Input& input);
    FocusRest::Kind RestOf(const Scene& world) const;

    Ref<Widget> focused;
    // Where the focused widget last was, for a neighbour to take over when it goes.
    Rect lastRect;
    bool hadFocus = false;
    // The backdrop of the scope on top, and whether a scope was entered at all.
    Ref<Widget> scope;
    bool inScope = false;
    bool inDialog = false;
    int loads = -1;
    FocusRest::Kind rest = FocusRest::Kind::Idle;
    // The screen's focus, kept while a dialog is up.
    Ref<Widget> screenFocus;
    bool ringShown = false;
    InputDevice previousDevice = InputDevice::Pointer;
};

} // namespace engine
