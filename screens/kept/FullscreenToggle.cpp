/*
 * Polls the input each frame, taking the action even when there is no game manager to switch the
 * mode.
 */
#include "screens/kept/FullscreenToggle.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"

void FullscreenToggle::OnFrame()
{
    if (!engine::Runtime::Current().GetInput().TakeAction(engine::Action::FullScreen))
        return;
    if (GameManager* manager = GameManager::Instance())
        manager->SetFullscreen(!manager->IsFullscreen());
}
