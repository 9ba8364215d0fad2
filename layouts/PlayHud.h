#pragma once

#include "engine/core/Ref.h"
#include "engine/tiles/Direction.h"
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

// The parts that the level screen and the tutorial screen lay out alike around their boards: the
// top bar with its texts and star limits, the undo and reload buttons, the on-screen pad and the
// success panel's row of stars. Each screen wires them to its own controller and player.
namespace PlayHud
{

inline constexpr float TOP_BAR_HEIGHT = 330;
// Inside the top bar's soft shadow and rim.
inline constexpr float TEXT_LEFT = 100;

// The light card across the top ("TopBar").
engine::Image& AddTopBar(engine::Scene& scene, engine::GameObject& canvas);
// A localised text on the top bar, left-aligned in ink.
engine::Text& AddBarText(engine::Scene& scene, const std::string& name, engine::GameObject& canvas,
                         engine::Rect rect, const std::string& key, float size, bool bold);
// One star limit at `x` on the bar: as many small stars as it earns ("LimitNStarI"), then the
// highest push count that earns them ("StarNText", showing `pushes`).
engine::Text& AddLimit(engine::Scene& scene, engine::GameObject& canvas, int stars, float x,
                       const std::string& pushes);

// A round restart button: the reload icon in white on the restart face, apart from undo's look.
engine::Button& AddRestartButton(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                 engine::Rect rect);
// The round buttons in the bottom-left corner: "UndoButton", and "ReloadButton" beside it.
engine::Button& AddUndoButton(engine::Scene& scene, engine::GameObject& canvas);
engine::Button& AddReloadButton(engine::Scene& scene, engine::GameObject& canvas);

// The pad's panel ("PadPanel"), shown at start: a square of three `padSize` cells in the
// bottom-right corner whose gaps let touches through to the board.
WindowHandler& AddPadPanel(engine::Scene& scene, engine::GameObject& canvas, float padSize);
// The pad's button for one direction ("PadUpButton"...), at its place in the cross, a touch
// see-through.
engine::Button& AddPadButton(engine::Scene& scene, WindowHandler& pad, engine::Direction direction,
                             float padSize);

// The success panel's three empty stars and, over them, the three stars won (hidden, handed to
// the controller in `stars`), the middle one a little higher.
void AddSucceedStars(engine::Scene& scene, engine::GameObject& panel,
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
