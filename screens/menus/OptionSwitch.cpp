#include "screens/menus/OptionSwitch.h"

#include "engine/ui/Image.h"
#include "game/GameManager.h"

void OptionSwitch::OnStart()
{
    Show();
}

bool OptionSwitch::IsOn() const
{
    const GameManager* manager = GameManager::Instance();
    if (!manager)
        return false;
    return choice == Choice::Effects ? manager->EffectsOn() : manager->ReducedMotion();
}

void OptionSwitch::Toggle()
{
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    if (choice == Choice::Effects)
        manager->SetEffectsOn(!manager->EffectsOn());
    else
        manager->SetReducedMotion(!manager->ReducedMotion());
    Show();
}

void OptionSwitch::Show()
{
    if (auto* image = box.Get())
        image->SetPicture(IsOn() ? onPicture : offPicture);
}
