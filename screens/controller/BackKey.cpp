/*
 * Maps a screen's build index to the screen the back key leads to, with an empty result only for
 * the main menu.
 */
#include "screens/controller/BackKey.h"

#include "screens/controller/GameUI.h"
#include "screens/editor/EditorScreen.h"

std::optional<int> BackKey::TargetOf(int screen)
{
    switch (screen)
    {
    case GameUI::MAIN_MENU:
        return std::nullopt;
    case GameUI::LEVEL_TUTORIAL:
    case GameUI::COLLECTIONS:
    case GameUI::EDITOR:
        return GameUI::MAIN_MENU;
    case GameUI::LEVEL_SELECT:
    case GameUI::COLLECTION:
        return GameUI::COLLECTIONS;
    case GameUI::LEVEL:
        return EditorScreen::TestPlaying() ? GameUI::EDITOR : GameUI::LEVEL_SELECT;
    // An index not listed leads to level selection, never to quitting.
    default:
        return GameUI::LEVEL_SELECT;
    }
}
