#pragma once

#include "engine/core/Component.h"

namespace engine
{

// Opacity and input flags for every widget on its object and below it.
class WidgetGroup : public Cloneable<WidgetGroup>
{
public:
    WidgetGroup() = default;
    WidgetGroup(const WidgetGroup& other) = default;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    // Its widgets accept input (buttons can be pressed).
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // It catches pointer input instead of letting it through to what lies beneath.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

} // namespace engine
