#pragma once

#include <optional>

// What the back key (Escape on the desktop) does on each screen, by build index: the main menu
// quits, the tutorial, the collections and the editor go back to the main menu, the level selection
// and a collection's levels go back to the collections, a level goes back to the level selection
// (to the editor when it is played to test it; the level screen itself sends a collection's level
// back to its collection: GameUI::LevelsScreen).
class BackKey
{
public:
    // The screen to go back to from `screen`; nothing means quit the game.
    static std::optional<int> TargetOf(int screen);
};
