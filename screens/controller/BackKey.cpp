#include "screens/controller/BackKey.h"

#include "screens/controller/GameUI.h"

std::optional<int> BackKey::TargetOf(int screen)
{
    switch (screen)
    {
    case GameUI::MAIN_MENU:
        return std::nullopt;
    case GameUI::LEVEL_TUTORIAL:
    case GameUI::LEVEL_SELECT:
        return GameUI::MAIN_MENU;
    default:
        return GameUI::LEVEL_SELECT;
    }
}
