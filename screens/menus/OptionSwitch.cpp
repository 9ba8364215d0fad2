/*
 * Reads and writes one setting through the game manager and keeps no copy of it, so the box is
 * drawn from the manager's answer. Toggle flips the setting and redraws through Show; full screen
 * is also polled every frame.
 */
#include "screens/menus/OptionSwitch.h"

#include "engine/app/Runtime.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"

void OptionSwitch::OnStart()
{
    Show();
}

void OptionSwitch::OnFrame()
{
    if (choice == Choice::Fullscreen)
        Show();
}

bool OptionSwitch::IsOn() const
{
    const GameManager* manager = GameManager::Instance();
    if (!manager)
        return false;
    switch (choice)
    {
    case Choice::Effects:
        return manager->EffectsOn();
    case Choice::ReducedMotion:
        return manager->ReducedMotion();
    case Choice::Fullscreen:
        break;
    }
    // Full screen breaks out of the switch to here, so a value outside the enum also gets an
    // answer.
    return manager->IsFullscreen();
}

void OptionSwitch::Toggle()
{
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    switch (choice)
    {
    case Choice::Effects:
        manager->SetEffectsOn(!manager->EffectsOn());
        break;
    case Choice::ReducedMotion:
        manager->SetReducedMotion(!manager->ReducedMotion());
        break;
    case Choice::Fullscreen:
        manager->SetFullscreen(!manager->IsFullscreen());
        break;
    }
    // Asks the manager again, so the box follows what it reports and not the value just requested.
    Show();
}

void OptionSwitch::Show()
{
    // Acts on a changed picture only; otherwise the polling of full screen would request a new
    // frame on every frame.
    if (auto* image = box.Get())
        if (const engine::PictureRef& shown = IsOn() ? onPicture : offPicture; image->Picture() != shown)
        {
            image->SetPicture(shown);
            engine::Runtime::Current().Loop().RequestFrame();
        }
}
