#pragma once

#include "engine/core/Component.h"
#include "engine/render/Picture.h"
#include "engine/ui/Rect.h"

namespace engine
{

// Something drawn on the canvas above the board. Its rectangle is relative to the nearest widget
// above it in the hierarchy (or to the canvas). A widget that is a pointer target catches
// touches, unless a widget group above it lets them through.
class Widget : public Component
{
public:
    const Rect& LocalRect() const { return rect; }
    void SetRect(Rect value) { rect = value; }
    Rect CanvasRect() const;

    bool PointerTarget() const { return pointerTarget; }
    void SetPointerTarget(bool value) { pointerTarget = value; }

    // Shown: its object is active and every group above it is visible.
    bool IsShown() const;
    // The product of the opacities of the groups above it.
    float EffectiveAlpha() const;
    // Every group above accepts input.
    bool GroupsAcceptInput() const;
    // It catches pointer input: a shown pointer target whose groups all block the pointer.
    bool CatchesPointer() const;

private:
    Rect rect;
    bool pointerTarget = false;
};

} // namespace engine
