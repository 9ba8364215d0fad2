#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Button;
} // namespace engine

// The button a dialog answers with from the keyboard or a controller: when the dialog comes up the
// focus lands on it (engine::Focus), so Enter, Space or the controller's confirm button presses it
// as a tap would, and only it, and the focus ring's view marks it with the key that does. Sits on
// the dialog's root, beside the widget group that shows and hides it; a dialog that is hidden
// never answers, and a button that cannot be pressed is not pressed.
class DefaultButton : public engine::Cloneable<DefaultButton>
{
public:
    DefaultButton() = default;
    DefaultButton(const DefaultButton&) = default;

    // Set by the layout.
    engine::Ref<engine::Button> button;

protected:
    void OnCreate() override;
};
