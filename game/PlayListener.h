#pragma once

#include "engine/core/Vector.h"
#include "game/StarScore.h"

#include <optional>
#include <string>

class Crate;
namespace engine
{
class GameObject;
}

// What a screen hears of the level in play. The game state, the rules and the level loader never
// reach up to a screen: they announce through PlayEvents, and a screen component that derives from
// this class and listens there reacts. Every hook has an empty default.
class PlayListener
{
public:
    virtual ~PlayListener() = default;

    // The level was built; `score` holds its star limits.
    virtual void OnLevelBuilt(const StarScore& score) { (void)score; }
    // The level could not be built; `message` is the localised word for the player.
    virtual void OnLevelBroken(const std::string& message) { (void)message; }
    // The push counter changed to `pushCount` (a push, or the undo of one).
    virtual void OnPushesChanged(int pushCount) { (void)pushCount; }
    // The player (on a level or in the tutorial) has started a plain step to a free cell.
    virtual void OnPlayerStepped() {}
    // A step of the player was refused (a wall, an arrow floor, a crate that cannot move). Told
    // once for each refused swipe, and once for a direction held against the same obstacle.
    // `player` is the walker refused, `way` the one-cell step that was refused. Told by the
    // tutorial's player too.
    virtual void OnPlayerBlocked(engine::GameObject& player, engine::Vec2 way)
    {
        (void)player;
        (void)way;
    }
    // The player has started pushing `crate` one cell.
    virtual void OnCratePushed(Crate& crate) { (void)crate; }
    // The tutorial's player has started pushing the tutorial's crate one cell.
    virtual void OnTutorialCratePushed() {}
    // The tutorial's crate, on `crate`, has just locked onto its switch, before the tutorial ends.
    virtual void OnTutorialCrateLocked(engine::GameObject& crate) { (void)crate; }
    // The tutorial's crate is home: the moment for its success panel.
    virtual void OnTutorialFinished() {}
    // `crate` has fallen into a hole and filled it.
    virtual void OnCrateFell(Crate& crate) { (void)crate; }
    // `crate` slides on over ice for one more cell.
    virtual void OnCrateSlid(Crate& crate) { (void)crate; }
    // An arrow floor carries `crate` one more cell.
    virtual void OnCrateRode(Crate& crate) { (void)crate; }
    // A crate has just locked onto a switch of its colour, before the switch is counted.
    virtual void OnCrateLocked(Crate& crate) { (void)crate; }
    // A step of `piece` towards the cell centre `target` has begun (it arrives moveTime later).
    virtual void OnPieceStepping(engine::GameObject& piece, engine::Vec2 target)
    {
        (void)piece;
        (void)target;
    }
    // An undo has put `piece` (the player or a crate, on a level or in the tutorial) back at once
    // from `from`, where it stood until now; told for each piece of the record, before OnUndone.
    virtual void OnPieceTakenBack(engine::GameObject& piece, engine::Vec2 from)
    {
        (void)piece;
        (void)from;
    }
    // An undo record was taken back.
    virtual void OnUndone() {}
    // An undone record was made again.
    virtual void OnRedone() {}
    // The moves standing in the history (steps and pushes) changed to `moveCount`.
    virtual void OnMovesChanged(int moveCount) { (void)moveCount; }
    // The stars a finish with `pushCount` pushes wins on this screen; nothing when it keeps no score.
    virtual std::optional<int> StarsFor(int pushCount) const
    {
        (void)pushCount;
        return std::nullopt;
    }
    // The level is won with `stars`; told before the result is stored.
    virtual void OnStarsWon(int stars) { (void)stars; }
    // The level is won and its result stored: the moment for the success panel.
    virtual void OnLevelFinished() {}
};
