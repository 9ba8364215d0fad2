/*
 * Takes the window handler on its own object at creation and, at start, shows or hides it by the
 * scheme TutorialUI reports, leaving it as it is when either is absent.
 */
#include "tutorial/ControlManagerTutorial.h"

#include "engine/core/GameObject.h"
#include "screens/panels/WindowHandler.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

void ControlManagerTutorial::OnCreate()
{
    windowHandler = Object().Get<WindowHandler>();
}

void ControlManagerTutorial::OnStart()
{
    TutorialUI* ui = TutorialUI::Instance();
    WindowHandler* pad = windowHandler.Get();
    if (!ui || !pad)
        return;
    if (ui->IsOnscreenControl())
        pad->Show();
    else if (ui->IsSwipeControl())
        pad->Hide();
}

} // namespace Tutorial
