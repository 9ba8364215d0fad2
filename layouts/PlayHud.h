#pragma once

#include "engine/core/Ref.h"
#include "engine/tiles/Direction.h"
#include "engine/ui/Place.h"
#include "engine/ui/Rect.h"

#include <string>
#include <vector>

namespace engine
{
class Scene;
class GameObject;
class Button;
class Image;
class Text;
} // namespace engine

class WindowHandler;

// The parts that the level screen and the tutorial screen lay out alike around their boards, in
// portrait (a top bar, the buttons and the pad below the board) and landscape (columns either side
// of it): the top bar with its texts and star limits, the undo and reload buttons, the on-screen
// pad and the success panel's row of stars. Each screen wires them to its own controller and player.
namespace PlayHud
{

inline constexpr float TOP_BAR_HEIGHT = 330;
// Inside the top bar's soft shadow and rim, from the bar's left edge.
inline constexpr float TEXT_LEFT = 76;

// The landscape design (1920 x 1080 or wider): a column on the left for what the top bar holds in
// portrait, a column on the right for the play buttons over the pad, within the right thumb's
// reach, and the board between them.
inline constexpr float LEFT_COLUMN = 440;
inline constexpr float RIGHT_COLUMN = 456;
inline constexpr float EDGE = 24;
inline constexpr float RIGHT_EDGE = 48;
inline constexpr engine::Insets LANDSCAPE_BOARD{EDGE + LEFT_COLUMN + EDGE, EDGE,
                                                RIGHT_EDGE + RIGHT_COLUMN + EDGE, EDGE};
// The card at the top of the left column, and its text's left edge.
inline constexpr engine::Vec2 SIDE_CARD{LEFT_COLUMN, 420};
inline constexpr float SIDE_TEXT_LEFT = 40;
// The play buttons in the right column: three a row, 12 apart.
inline constexpr float SIDE_BUTTON = 144;
inline constexpr float SIDE_GAP = 12;
// The pad in the right column: three cells a side.
inline constexpr float SIDE_PAD = RIGHT_COLUMN;

// The light card across the top in portrait, at the top of the left column in landscape ("TopBar").
// On the portrait design it lies between `x` = EDGE and 1080 - EDGE; what sits on it or beside it is
// pinned to the top's middle, so that it stays with the bar on a wider canvas (see OnBar).
engine::Image& AddTopBar(engine::Scene& scene, engine::GameObject& canvas);
// A box of `size` whose top left corner lies at `x`, `y` of the portrait design, kept with the
// top bar on a wider canvas.
engine::Place OnBar(float x, float y, engine::Vec2 size);
// A localised text on the top bar, left-aligned in ink, at `portrait` on the bar; in landscape on
// its line of the left column's card (from its top), shrunk to `landscapeScale` of its size where
// the longest language needs it.
engine::Text& AddBarText(engine::Scene& scene, const std::string& name, engine::Image& bar,
                         engine::Rect portrait, float landscapeTop, float landscapeScale,
                         const std::string& key, float size, bool bold);
// One star limit on the bar ("LimitN"): as many small stars as it earns ("LimitNStarI"), then the
// highest push count that earns them ("StarNText", showing `pushes`). In portrait the limits share
// the bar's last line, this one at `x` of the bar; in landscape each has a line of its own.
engine::Text& AddLimit(engine::Scene& scene, engine::Image& bar, int stars, float x,
                       const std::string& pushes);

// A round restart button: the reload icon in white on the restart face, apart from undo's look.
engine::Button& AddRestartButton(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                 engine::Rect rect);
// The round buttons in the bottom-left corner in portrait: "UndoButton", and "ReloadButton" beside
// it. Each screen gives them their landscape places.
engine::Button& AddUndoButton(engine::Scene& scene, engine::GameObject& canvas);
engine::Button& AddReloadButton(engine::Scene& scene, engine::GameObject& canvas);
// A button's place among the play buttons of the landscape right column: `column` (0 to 2) of the
// row `rowsUp` rows above the bottom one, the bottom row `bottom` above the screen's bottom edge.
// A button designed at `size` is drawn at SIDE_BUTTON.
engine::Place SideButton(float size, int column, int rowsUp, float bottom);

// The pad's panel ("PadPanel"), shown at start: a square of three `padSize` cells in the
// bottom-right corner (in landscape at the bottom of the right column, a little smaller) whose
// gaps let touches through to the board.
WindowHandler& AddPadPanel(engine::Scene& scene, engine::GameObject& canvas, float padSize);
// The pad's button for one direction ("PadUpButton"...), at its place in the cross, a touch
// see-through.
engine::Button& AddPadButton(engine::Scene& scene, WindowHandler& pad, engine::Direction direction,
                             float padSize);

// The success panel's three empty stars and, over them, the three stars won (hidden, handed to
// the controller in `stars`), across the card with the middle one a little higher, its top `top`
// below the card's.
void AddSucceedStars(engine::Scene& scene, engine::GameObject& card, float top,
                     std::vector<engine::Ref<engine::Image>>& stars);

struct RestartDialog
{
    WindowHandler* dialog = nullptr;
    engine::Button* yes = nullptr;
};
// The question asked before a restart throws away the pushes made ("RestartDialog", hidden until
// shown). Yes ("RestartYesButton") is its default, so that R then Enter restarts; no
// ("RestartNoButton") hides it and leaves the screen as it is. Each screen binds yes to its own
// restart.
RestartDialog AddRestartDialog(engine::Scene& scene, engine::GameObject& canvas);

} // namespace PlayHud
