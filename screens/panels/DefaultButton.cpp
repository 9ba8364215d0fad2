/*
 * Marks the layout's button as preferred focus once, at creation; without a button it does
 * nothing.
 */
#include "screens/panels/DefaultButton.h"

#include "engine/ui/Button.h"

void DefaultButton::OnCreate()
{
    if (engine::Button* target = button.Get())
        target->SetPreferredFocus(true);
}
