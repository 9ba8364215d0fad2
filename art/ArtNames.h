#pragma once

#include <array>

// Names of the pictures that ArtPainter::PaintAll puts into the picture library, with their sizes
// in pixels. Board pictures are one cell; the rest is sized for the 1080 x 1920 canvas.
namespace Art
{

inline constexpr int CELL_SIZE = 128;

// Crate colours, in the order of every per-colour table below.
inline constexpr int COLOUR_COUNT = 5;
inline constexpr int BLUE = 0;
inline constexpr int BROWN = 1;
inline constexpr int GREEN = 2;
inline constexpr int GREY = 3;
inline constexpr int RED = 4;

// Board, 128 x 128 each. Floor, wall, ice, arrows and holes are opaque cells; switches are a pad
// meant to lie over the floor (or ice), crates and the player stand on transparent ground.
inline constexpr const char* FLOOR = "floor";
inline constexpr const char* WALL = "wall";
inline constexpr const char* ICE = "ice";
// Ice that joins its neighbours into one sheet with a rim round its outside, one picture per shape
// of a cell within its area, in the order of IceShapes: the nine pieces of an area
// (corners, edges, inside) in reading order, a single cell, the top and bottom ends of a vertical
// strip, the left and right ends of a horizontal strip, the middles of a horizontal and a vertical
// strip. Open corners are rounded and show what lies under the sheet.
inline constexpr int ICE_SHEET_COUNT = 16;
inline constexpr std::array<const char*, ICE_SHEET_COUNT> ICE_SHEET = {"ice_top_left",
                                                                       "ice_top",
                                                                       "ice_top_right",
                                                                       "ice_left",
                                                                       "ice_inside",
                                                                       "ice_right",
                                                                       "ice_bottom_left",
                                                                       "ice_bottom",
                                                                       "ice_bottom_right",
                                                                       "ice_single",
                                                                       "ice_strip_top",
                                                                       "ice_strip_bottom",
                                                                       "ice_strip_left",
                                                                       "ice_strip_right",
                                                                       "ice_strip_middle_horizontal",
                                                                       "ice_strip_middle_vertical"};
// These four are also the tile names the crate's arrow rule reads.
inline constexpr const char* ARROW_UP = "arrow_up";
inline constexpr const char* ARROW_DOWN = "arrow_down";
inline constexpr const char* ARROW_LEFT = "arrow_left";
inline constexpr const char* ARROW_RIGHT = "arrow_right";
inline constexpr const char* HOLE = "hole";

// Each colour has a symbol, so colours can be told apart without colour vision:
// blue circle, brown square, green triangle, grey diamond, red star.
inline constexpr const char* SWITCH_BLUE = "switch_blue";
inline constexpr const char* SWITCH_BROWN = "switch_brown";
inline constexpr const char* SWITCH_GREEN = "switch_green";
inline constexpr const char* SWITCH_GREY = "switch_grey";
inline constexpr const char* SWITCH_RED = "switch_red";
inline constexpr const char* CRATE_BLUE = "crate_blue";
inline constexpr const char* CRATE_BROWN = "crate_brown";
inline constexpr const char* CRATE_GREEN = "crate_green";
inline constexpr const char* CRATE_GREY = "crate_grey";
inline constexpr const char* CRATE_RED = "crate_red";
// A crate locked on its switch: glowing, with a check mark.
inline constexpr const char* CRATE_BLUE_LOCKED = "crate_blue_locked";
inline constexpr const char* CRATE_BROWN_LOCKED = "crate_brown_locked";
inline constexpr const char* CRATE_GREEN_LOCKED = "crate_green_locked";
inline constexpr const char* CRATE_GREY_LOCKED = "crate_grey_locked";
inline constexpr const char* CRATE_RED_LOCKED = "crate_red_locked";
// A hole filled by a crate of that colour: the crate's top sunk level with the floor.
inline constexpr const char* HOLE_BLUE = "hole_blue";
inline constexpr const char* HOLE_BROWN = "hole_brown";
inline constexpr const char* HOLE_GREEN = "hole_green";
inline constexpr const char* HOLE_GREY = "hole_grey";
inline constexpr const char* HOLE_RED = "hole_red";

inline constexpr std::array<const char*, COLOUR_COUNT> SWITCHES = {SWITCH_BLUE, SWITCH_BROWN, SWITCH_GREEN,
                                                                   SWITCH_GREY, SWITCH_RED};
inline constexpr std::array<const char*, COLOUR_COUNT> CRATES = {CRATE_BLUE, CRATE_BROWN, CRATE_GREEN,
                                                                 CRATE_GREY, CRATE_RED};
inline constexpr std::array<const char*, COLOUR_COUNT> LOCKED_CRATES = {
    CRATE_BLUE_LOCKED, CRATE_BROWN_LOCKED, CRATE_GREEN_LOCKED, CRATE_GREY_LOCKED, CRATE_RED_LOCKED};
inline constexpr std::array<const char*, COLOUR_COUNT> FILLED_HOLES = {HOLE_BLUE, HOLE_BROWN, HOLE_GREEN,
                                                                       HOLE_GREY, HOLE_RED};

// The player, 128 x 128: per direction a standing frame and four walking frames (0 and 2 with
// the feet together, 1 and 3 mid-stride on either foot), named "player_" + direction + "_" + frame.
inline constexpr int PLAYER_WALK_FRAMES = 4;
inline constexpr const char* PLAYER_DOWN_IDLE = "player_down_idle";
inline constexpr const char* PLAYER_UP_IDLE = "player_up_idle";
inline constexpr const char* PLAYER_LEFT_IDLE = "player_left_idle";
inline constexpr const char* PLAYER_RIGHT_IDLE = "player_right_idle";
inline constexpr std::array<const char*, PLAYER_WALK_FRAMES> PLAYER_DOWN = {"player_down_0", "player_down_1",
                                                                            "player_down_2", "player_down_3"};
inline constexpr std::array<const char*, PLAYER_WALK_FRAMES> PLAYER_UP = {"player_up_0", "player_up_1",
                                                                          "player_up_2", "player_up_3"};
inline constexpr std::array<const char*, PLAYER_WALK_FRAMES> PLAYER_LEFT = {"player_left_0", "player_left_1",
                                                                            "player_left_2", "player_left_3"};
inline constexpr std::array<const char*, PLAYER_WALK_FRAMES> PLAYER_RIGHT = {
    "player_right_0", "player_right_1", "player_right_2", "player_right_3"};

// Buttons. A wide button 560 x 176 and a round one 176 x 176, each normal, pressed and disabled;
// a square level button 208 x 208 in the same three states. Their faces are light so that dark
// text and icons read on them.
inline constexpr int BUTTON_WIDTH = 560;
inline constexpr int BUTTON_HEIGHT = 176;
inline constexpr int ROUND_BUTTON_SIZE = 176;
inline constexpr int LEVEL_BUTTON_SIZE = 208;
inline constexpr const char* BUTTON = "button";
inline constexpr const char* BUTTON_PRESSED = "button_pressed";
inline constexpr const char* BUTTON_DISABLED = "button_disabled";
inline constexpr const char* ROUND_BUTTON = "button_round";
inline constexpr const char* ROUND_BUTTON_PRESSED = "button_round_pressed";
inline constexpr const char* ROUND_BUTTON_DISABLED = "button_round_disabled";
inline constexpr const char* LEVEL_BUTTON = "button_level";
inline constexpr const char* LEVEL_BUTTON_PRESSED = "button_level_pressed";
inline constexpr const char* LEVEL_BUTTON_DISABLED = "button_level_disabled";

// Icons, 128 x 128, white on transparent so that a tint gives them any colour.
inline constexpr int ICON_SIZE = 128;
inline constexpr const char* ICON_MUSIC_ON = "icon_music_on";
inline constexpr const char* ICON_MUSIC_OFF = "icon_music_off";
inline constexpr const char* ICON_UNDO = "icon_undo";
inline constexpr const char* ICON_REDO = "icon_redo";
inline constexpr const char* ICON_HINT = "icon_hint";
// A hint's marks on the board: a ring round the crate and the way to push it.
inline constexpr const char* HINT_RING = "hint_ring";
inline constexpr const char* HINT_WAY_UP = "hint_way_up";
inline constexpr const char* HINT_WAY_DOWN = "hint_way_down";
inline constexpr const char* HINT_WAY_LEFT = "hint_way_left";
inline constexpr const char* HINT_WAY_RIGHT = "hint_way_right";
// The push preview's marks on the board: a dot on each cell the crate would pass, and on the cell
// it would end on a ring (it rests there), a ring with a check (it locks on its switch) or a pit
// with a downward stroke (it falls into the hole). Unlike the icons they are white edged in ink,
// so that they read on every floor; a tint only makes them fainter.
inline constexpr const char* PREVIEW_DOT = "preview_dot";
inline constexpr const char* PREVIEW_REST = "preview_rest";
inline constexpr const char* PREVIEW_LOCK = "preview_lock";
inline constexpr const char* PREVIEW_FALL = "preview_fall";
inline constexpr const char* ICON_RELOAD = "icon_reload";
inline constexpr const char* ICON_LEVELS = "icon_levels";
inline constexpr const char* ICON_HOME = "icon_home";
inline constexpr const char* ICON_NEXT = "icon_next";
inline constexpr const char* ICON_PREVIOUS = "icon_previous";
inline constexpr const char* ICON_LOCK = "icon_lock";
inline constexpr const char* ICON_OPTIONS = "icon_options";
inline constexpr const char* ICON_CLOSE = "icon_close";
inline constexpr const char* ICON_QUIT = "icon_quit";
// An option's switch: a box with a tick when on, the empty box when off.
inline constexpr const char* ICON_SWITCH_ON = "icon_switch_on";
inline constexpr const char* ICON_SWITCH_OFF = "icon_switch_off";

// Stars for level buttons and the success panel, 128 x 128.
inline constexpr int STAR_SIZE = 128;
inline constexpr const char* STAR_FILLED = "star_filled";
inline constexpr const char* STAR_EMPTY = "star_empty";
// The marks that let level selection read at a glance. A finished level's stars sit in a dark well
// (STAR_WELL_WIDTH x STAR_WELL_HEIGHT) so that gold reads on the gold button, the stars not earned
// as hollow outlines (128 x 128); the next level to play wears a ring round its button (208 x 208).
inline constexpr int STAR_WELL_WIDTH = 352;
inline constexpr int STAR_WELL_HEIGHT = 120;
inline constexpr const char* STAR_WELL = "star_well";
inline constexpr const char* STAR_OUTLINE = "star_outline";
inline constexpr const char* LEVEL_NEXT_RING = "level_next_ring";
// The restart button's own face, round like the others but in a warning colour so that it is not
// taken for undo; normal and pressed (176 x 176), disabled uses the common round one.
inline constexpr const char* RESTART_BUTTON = "button_restart";
inline constexpr const char* RESTART_BUTTON_PRESSED = "button_restart_pressed";
inline constexpr const char* RESTART_BUTTON_DISABLED = "button_restart_disabled";

// The on-screen pad's direction buttons, 208 x 208.
inline constexpr int PAD_BUTTON_SIZE = 208;
inline constexpr const char* PAD_UP = "pad_up";
inline constexpr const char* PAD_DOWN = "pad_down";
inline constexpr const char* PAD_LEFT = "pad_left";
inline constexpr const char* PAD_RIGHT = "pad_right";

// The two control schemes in the options, 256 x 256, in their own dark colours: a black tint gives
// the chosen one's silhouette, a half-transparent white tint dims the other.
inline constexpr int CONTROL_ICON_SIZE = 256;
inline constexpr const char* CONTROL_PAD = "control_pad";
inline constexpr const char* CONTROL_SWIPE = "control_swipe";

// The keyboard's and controller's focus: a ring of ink edged in white, so that it reads on the sky
// and on a card alike, round a round button (204 x 192), a wide one (588 x 192) and a squarer one
// (236 x 224), each a little larger than its button above and at the sides.
inline constexpr int FOCUS_RING_ROUND_WIDTH = 204;
inline constexpr int FOCUS_RING_ROUND_HEIGHT = 192;
inline constexpr int FOCUS_RING_WIDE_WIDTH = 588;
inline constexpr int FOCUS_RING_WIDE_HEIGHT = 192;
inline constexpr int FOCUS_RING_SQUARE_WIDTH = 236;
inline constexpr int FOCUS_RING_SQUARE_HEIGHT = 224;
inline constexpr const char* FOCUS_RING_ROUND = "focus_ring_round";
inline constexpr const char* FOCUS_RING_WIDE = "focus_ring_wide";
inline constexpr const char* FOCUS_RING_SQUARE = "focus_ring_square";

// A dialog panel, 920 x 1120 including a 40-pixel margin for its soft shadow.
inline constexpr int PANEL_WIDTH = 920;
inline constexpr int PANEL_HEIGHT = 1120;
inline constexpr int PANEL_SHADOW_MARGIN = 40;
inline constexpr const char* PANEL = "panel";

// The splash and main-menu emblem (the game's name is set in text by the screens), 640 x 640.
inline constexpr int LOGO_SIZE = 640;
inline constexpr const char* LOGO = "logo";

// The menus' full-canvas background: a soft gradient with a faint crate pattern, 1080 x 1920.
inline constexpr int BACKGROUND_WIDTH = 1080;
inline constexpr int BACKGROUND_HEIGHT = 1920;
inline constexpr const char* MENU_BACKGROUND = "menu_background";

} // namespace Art
