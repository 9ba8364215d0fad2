#pragma once

#include "engine/core/Component.h"
#include "engine/render/Picture.h"
#include "engine/ui/Rect.h"

namespace engine
{

// Something drawn on the canvas above the board. Its rectangle is relative to the nearest widget
// above it in the hierarchy (or to the canvas), in that widget's design units; a Layout on its
// object sets it anew on every layout pass (see Layout). Where a layout scales a box down, its
// widgets are drawn smaller by Scale, texts included. A widget that is a pointer target catches
// touches, unless a widget group above it lets them through.
class Widget : public Component
{
public:
    // In the design units of the widget above.
    const Rect& LocalRect() const { return rect; }
    void SetRect(Rect value);
    // Where it lies on the canvas, in canvas units.
    Rect CanvasRect() const;
    // Canvas units a design unit of it measures: what its text sizes are multiplied by.
    float Scale() const { return scale; }

    // Moves only its drawing, by design units of its own (an animation's lift): rectangles, hit
    // tests and layouts stay as they are.
    Vec2 DrawOffset() const { return drawOffset; }
    void SetDrawOffset(Vec2 value) { drawOffset = value; }

    bool PointerTarget() const { return pointerTarget; }
    void SetPointerTarget(bool value) { pointerTarget = value; }
    // Whether the keyboard's and the controller's focus may land on it (buttons and lists may,
    // unless told not to: the pad's direction buttons, which a hold steers).
    bool Focusable() const { return focusable; }
    void SetFocusable(bool value) { focusable = value; }
    // Where the focus goes first when its dialog or screen comes up (a dialog's default button).
    bool PreferredFocus() const { return preferredFocus; }
    void SetPreferredFocus(bool value) { preferredFocus = value; }
    // Whether the focus can be on it now: focusable, shown, catching the pointer and accepting input.
    virtual bool TakesFocus() const;

    // Shown: its object is active and every group above it is visible.
    bool IsShown() const;
    // The product of the opacities of the groups above it.
    float EffectiveAlpha() const;
    // Every group above accepts input.
    bool GroupsAcceptInput() const;
    // It catches pointer input: a shown pointer target whose groups all block the pointer.
    bool CatchesPointer() const;

protected:
    // After a layout pass has placed it, before its children; the widget above is placed already.
    virtual void OnPlaced() {}

private:
    friend class LayoutPass;
    // The layout pass: `local` in the design units of the widget above, one of which measures
    // `parentScale` canvas units; one of its own measures `ownScale` of those.
    void Place(Rect local, float parentScale, float ownScale);

    Rect rect;
    // From the widget above's canvas rectangle, in canvas units.
    Rect placed;
    float parentScale = 1;
    float scale = 1;
    Vec2 drawOffset;
    bool pointerTarget = false;
    bool focusable = false;
    bool preferredFocus = false;
};

} // namespace engine
