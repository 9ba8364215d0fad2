#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/PlayListener.h"

#include <concepts>
#include <string>
#include <vector>

// The one channel from the game state, the rules and the level loader up to the screens. Each
// announcement calls the matching hook of every listening component, in the order they started
// listening. A listener is held by weak reference: once its object is destroyed it hears nothing
// more, so a screen that was left drops out by itself.
class PlayEvents
{
public:
    template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, PlayListener>
    static void Listen(T& listener) { Add(engine::Ref<engine::Component>(&listener)); }
    static void StopListening(const engine::Component& listener);
    // Whether any listener is alive.
    static bool HasListener();

    static void LevelBuilt(const StarScore& score);
    static void LevelBroken(const std::string& message);
    static void PushesChanged(int pushCount);
    static void PlayerStepped();
    static void PlayerBlocked(engine::GameObject& player, engine::Vec2 way);
    static void CratePushed(Crate& crate);
    static void TutorialCratePushed();
    static void TutorialCrateLocked(engine::GameObject& crate);
    static void TutorialFinished();
    static void CrateFell(Crate& crate);
    static void CrateSlid(Crate& crate);
    static void CrateRode(Crate& crate);
    static void CrateLocked(Crate& crate);
    // Told by a piece (the player or a crate, on a level or in the tutorial) as a step of it to
    // the cell centre `target` begins.
    static void PieceStepping(engine::GameObject& piece, engine::Vec2 target);
    // Told by each piece an undo puts back, before Undone.
    static void PieceTakenBack(engine::GameObject& piece, engine::Vec2 from);
    static void Undone();
    static void Redone();
    static void MovesChanged(int moveCount);
    // The first listener's answer; 0 stars when no listener keeps a score.
    static int StarsFor(int pushCount);
    static void StarsWon(int stars);
    static void LevelFinished();

private:
    static void Add(engine::Ref<engine::Component> listener);
    // The living listeners at this moment; a hook may add or drop listeners without upsetting it.
    static std::vector<PlayListener*> Listeners();

    static std::vector<engine::Ref<engine::Component>> listeners;
};
