#pragma once

#include <optional>

// What the back key (Escape on the desktop) does on each screen, by build index: the main menu
// quits, the tutorial, the level selection and the editor go back to the main menu, a level goes
// back to the level selection (to the editor when it is played to test it).
class BackKey
{
public:
    // The screen to go back to from `screen`; nothing means quit the game.
    static std::optional<int> TargetOf(int screen);
};
