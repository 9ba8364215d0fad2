#pragma once

namespace engine
{
class Scene;
}

// The tutorial screen (build index 1): a corridor with one crate and its switch, the tutorial's
// player and crate, eight tutorial windows that walk a new player through walking with the pad,
// pushing, the goal, swiping and undo, the push counter and star limits, the scheme pictures,
// the on-screen pad, swipes and the keyboard, the undo, reload, level-selection, main-menu and
// music buttons, and the success panel.
namespace TutorialScene
{
inline constexpr const char* NAME = "Tutorial";
// The number of tutorial windows ("TutorialWindow0" ... "TutorialWindow7").
inline constexpr int WINDOW_COUNT = 8;
// Where the board lies: a corridor of floor from x 1 to 8 on row 1, walled all round; the player
// starts at x 1, the crate at x 3 and its switch at x 7.
inline constexpr int CORRIDOR_ROW = 1;
inline constexpr int PLAYER_START_X = 1;
inline constexpr int CRATE_START_X = 3;
inline constexpr int SWITCH_X = 7;
inline constexpr int BOARD_WIDTH = 10;
// Push limits for three, two and one star: the fewest pushes are four.
inline constexpr int PUSHES_FOR_3_STARS = 4;
inline constexpr int PUSHES_FOR_2_STARS = 6;
inline constexpr int PUSHES_FOR_1_STAR = 8;
void Build(engine::Scene& scene);
} // namespace TutorialScene
