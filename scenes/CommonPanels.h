#pragma once

#include "engine/ui/Rect.h"

namespace engine
{
class Scene;
class GameObject;
class Button;
} // namespace engine

class GameUI;

// The pieces that every screen with a controller lays out the same way: the rate dialog, the
// alert dialog and the music button, each wired to the screen's controller.
namespace CommonPanels
{

// The rate dialog ("GameRateDialog") with its yes, maybe-later and no buttons; each answer also
// closes the dialog.
void AddRateDialog(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas);
// The alert dialog ("AlertDialog"): its text ("AlertText") and an OK button that closes it.
void AddAlertDialog(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas);
// A round music button ("MusicButton") whose icon shows whether the music plays.
engine::Button& AddMusicButton(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, engine::Rect rect);

} // namespace CommonPanels
