#pragma once

#include "engine/core/Component.h"

namespace engine
{

// Puts the widgets of a root object on a drawing layer of their own: roots are drawn (and hit)
// by ascending order, in creation order within one order; roots without a layer have order 0.
// A modal layer, while its object is active, takes all pointer input and every key from the
// screens beneath: only its own widgets hear the pointer, and the game reads no touch and no key.
class UiLayer : public Cloneable<UiLayer>
{
public:
    UiLayer() = default;
    UiLayer(int order, bool modal) : order(order), modal(modal) {}
    UiLayer(const UiLayer& other) = default;

    int Order() const { return order; }
    bool Modal() const { return modal; }

private:
    int order = 0;
    bool modal = false;
};

} // namespace engine
