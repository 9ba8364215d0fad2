#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Button;
class Input;
} // namespace engine

// The button a dialog answers with from the keyboard: on the desktop, Enter or Space clicks the
// default button of the dialog shown on top (the one laid out last among those shown), as a tap
// on it would, and only that one. Sits on the dialog's root, beside the widget group that shows
// and hides it; a dialog that is hidden never answers. A click from the keyboard goes through Button::Click,
// so a button that cannot be pressed is not pressed. Each screen's controller reads the keys (AnswerKeys), so
// that one press answers one dialog.
class DefaultButton : public engine::Cloneable<DefaultButton>
{
public:
    DefaultButton() = default;
    DefaultButton(const DefaultButton&) = default;

    // Set by the layout.
    engine::Ref<engine::Button> button;

    // Clicks the default button of the top dialog shown; false when no dialog with one is shown.
    static bool PressTopmost();
    // PressTopmost when Enter or Space was pressed in this frame; true when a dialog answered.
    static bool AnswerKeys(const engine::Input& input);

protected:
    void OnCreate() override;

private:
    bool IsShown() const;

    // Layout order, which is drawing order: a later dialog lies over an earlier one.
    long order = 0;
};
