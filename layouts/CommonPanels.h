#pragma once

#include "engine/ui/Rect.h"

namespace engine
{
class Scene;
class GameObject;
class Button;
} // namespace engine

class GameUI;

class WindowHandler;

// The pieces that every screen with a controller lays out the same way: the rate dialog, the
// alert dialog and the music button, each wired to the screen's controller.
//
// A screen lays out its dialogs before its controller, so that each dialog has hidden itself when
// the controller starts and may show one (the rate dialog after the countdown); the dialogs'
// buttons are wired once the controller exists.
namespace CommonPanels
{

struct Dialogs
{
    WindowHandler* rate = nullptr;
    WindowHandler* alert = nullptr;
};

// The empty rate dialog ("GameRateDialog") and alert dialog ("AlertDialog").
Dialogs AddDialogs(engine::Scene& scene, engine::GameObject& canvas);
// The rate dialog's yes, maybe-later and no buttons (each answer also closes it); the alert's
// text ("AlertText") and an OK button that closes it; both handed to the controller.
void Wire(engine::Scene& scene, GameUI& ui, const Dialogs& dialogs);
// A round music button ("MusicButton") whose icon shows whether the music plays.
engine::Button& AddMusicButton(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas,
                               engine::Rect rect);

} // namespace CommonPanels
