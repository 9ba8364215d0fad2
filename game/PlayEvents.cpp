/*
 * Passes each announcement from the game on to the listening screens, through one static list
 * shared by the whole program. Adding and removing listeners also sweeps out references whose
 * object is gone. An announcement first collects the living listeners into a list of its own and
 * then calls one hook on each, before control returns to the announcer. The star question runs the
 * same way but stops at the first answer.
 */
#include "game/PlayEvents.h"

#include <algorithm>

std::vector<engine::Ref<engine::Component>> PlayEvents::listeners;

void PlayEvents::Add(engine::Ref<engine::Component> listener)
{
    // Dead references go first, and a listener already in the list keeps its old place, so
    // listening twice does not make it hear things twice.
    std::erase_if(listeners, [](const engine::Ref<engine::Component>& ref) { return !ref; });
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void PlayEvents::StopListening(const engine::Component& listener)
{
    std::erase_if(listeners,
                  [&](const engine::Ref<engine::Component>& ref) { return !ref || ref.Get() == &listener; });
}

bool PlayEvents::HasListener()
{
    return std::any_of(listeners.begin(), listeners.end(),
                       [](const engine::Ref<engine::Component>& ref) { return static_cast<bool>(ref); });
}

// The list holds components, so the cast crosses over to the listener side of the same object; a
// null pointer stays null and is left out. The pointers are plain and do not keep a listener
// alive, so use the result at once and never store it.
std::vector<PlayListener*> PlayEvents::Listeners()
{
    std::vector<PlayListener*> alive;
    for (const auto& ref : listeners)
        if (auto* listener = dynamic_cast<PlayListener*>(ref.Get()))
            alive.push_back(listener);
    return alive;
}

// The loop asks for the listeners once, before the first hook. One that joins during the
// announcement therefore hears only the next one.
void PlayEvents::LevelBuilt(const StarScore& score)
{
    for (PlayListener* listener : Listeners())
        listener->OnLevelBuilt(score);
}

void PlayEvents::LevelBroken(const std::string& message)
{
    for (PlayListener* listener : Listeners())
        listener->OnLevelBroken(message);
}

void PlayEvents::PushesChanged(int pushCount)
{
    for (PlayListener* listener : Listeners())
        listener->OnPushesChanged(pushCount);
}

void PlayEvents::PlayerStepped()
{
    for (PlayListener* listener : Listeners())
        listener->OnPlayerStepped();
}

void PlayEvents::PlayerBlocked(engine::GameObject& player, engine::Vec2 way)
{
    for (PlayListener* listener : Listeners())
        listener->OnPlayerBlocked(player, way);
}

void PlayEvents::TutorialCratePushed()
{
    for (PlayListener* listener : Listeners())
        listener->OnTutorialCratePushed();
}

void PlayEvents::TutorialCrateLocked(engine::GameObject& crate)
{
    for (PlayListener* listener : Listeners())
        listener->OnTutorialCrateLocked(crate);
}

void PlayEvents::TutorialFinished()
{
    for (PlayListener* listener : Listeners())
        listener->OnTutorialFinished();
}

void PlayEvents::PieceStepping(engine::GameObject& piece, engine::Vec2 target)
{
    for (PlayListener* listener : Listeners())
        listener->OnPieceStepping(piece, target);
}

void PlayEvents::PieceTakenBack(engine::GameObject& piece, engine::Vec2 from)
{
    for (PlayListener* listener : Listeners())
        listener->OnPieceTakenBack(piece, from);
}

// Each listener gets the same crate by reference, so a change one hook makes is seen by the hooks
// after it.
void PlayEvents::CratePushed(Crate& crate)
{
    for (PlayListener* listener : Listeners())
        listener->OnCratePushed(crate);
}

void PlayEvents::CrateFell(Crate& crate)
{
    for (PlayListener* listener : Listeners())
        listener->OnCrateFell(crate);
}

void PlayEvents::CrateSlid(Crate& crate)
{
    for (PlayListener* listener : Listeners())
        listener->OnCrateSlid(crate);
}

void PlayEvents::CrateRode(Crate& crate)
{
    for (PlayListener* listener : Listeners())
        listener->OnCrateRode(crate);
}

void PlayEvents::CrateLocked(Crate& crate)
{
    for (PlayListener* listener : Listeners())
        listener->OnCrateLocked(crate);
}

void PlayEvents::Undone()
{
    for (PlayListener* listener : Listeners())
        listener->OnUndone();
}

void PlayEvents::Redone()
{
    for (PlayListener* listener : Listeners())
        listener->OnRedone();
}

// No earlier count is kept here, so a call with an unchanged number is announced again.
void PlayEvents::MovesChanged(int moveCount)
{
    for (PlayListener* listener : Listeners())
        listener->OnMovesChanged(moveCount);
}

int PlayEvents::StarsFor(int pushCount)
{
    // The test is whether there is an answer, not whether it is above zero: an answer of 0 stars
    // ends the search too. If the first listener gives nothing and the second gives 2, the result
    // is 2 and a third is not asked.
    for (PlayListener* listener : Listeners())
        if (auto stars = listener->StarsFor(pushCount))
            return *stars;
    return 0;
}

void PlayEvents::StarsWon(int stars)
{
    for (PlayListener* listener : Listeners())
        listener->OnStarsWon(stars);
}

// Nothing here checks that the result is already stored; the caller has to announce StarsWon,
// store, and only then call this.
void PlayEvents::LevelFinished()
{
    for (PlayListener* listener : Listeners())
        listener->OnLevelFinished();
}
