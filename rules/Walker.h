#pragma once

#include "engine/tiles/Direction.h"
#include "rules/MovingObject.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Animator;
}

// A piece the user steers, on a level or in the tutorial: the direction it holds (read at its
// fixed steps), the follow into the cell of a piece it pushes, and the four animation flags that
// show which way it walks. What it may push, and what a step or a push records and counts, are
// the steering piece's own.
class Walker : public MovingObject
{
public:
    Walker() = default;
    Walker(const Walker& other) = default;

    static constexpr const char* MOVE_UP = "Move Up";
    static constexpr const char* MOVE_DOWN = "Move Down";
    static constexpr const char* MOVE_LEFT = "Move Left";
    static constexpr const char* MOVE_RIGHT = "Move Right";

    // The flag that shows a walk towards `direction`.
    static const char* FlagOf(engine::Direction direction);

    // The held direction (the on-screen pad) and one swipe, as the steering piece allows them.
    virtual void Hold(engine::Direction direction) = 0;
    virtual void Swipe(engine::Direction direction) = 0;
    // The same, one handler a direction, for buttons and the swipe detector.
    void MoveUp() { Hold(engine::Direction::Up); }
    void MoveDown() { Hold(engine::Direction::Down); }
    void MoveLeft() { Hold(engine::Direction::Left); }
    void MoveRight() { Hold(engine::Direction::Right); }
    void SwipeUp() { Swipe(engine::Direction::Up); }
    void SwipeDown() { Swipe(engine::Direction::Down); }
    void SwipeLeft() { Swipe(engine::Direction::Left); }
    void SwipeRight() { Swipe(engine::Direction::Right); }
    // Lets go of the held direction, and gives up a walk to a tapped cell.
    void Stop();
    engine::Vec2 HeldDirection() const { return dir; }

    // A tap on the board at `cell`: the walker goes there along a shortest way at its next fixed
    // step at rest (or pushes the crate on it when it stands next to it), as the steering piece
    // allows. A new tap, a held direction or a swipe gives the walk up.
    void Tap(engine::Cell cell);
    // Gives up the walk to a tapped cell (the steps already made stay made).
    void CancelWalk();
    // Whether a tapped cell waits to be walked to, or steps of the way to it are left.
    bool IsWalkingToTap() const { return tapped.has_value() || !route.empty(); }

    void StopAnims();
    void SetAnimName(const std::string& name);

protected:
    void OnStart() override;

    // Keeps `direction` in force until Stop or another direction.
    void HoldDirection(engine::Direction direction);
    // The way to the piece it walked into, or nothing when that piece shares its cell.
    std::optional<engine::Direction> TowardsPiece(const engine::Component& piece) const;
    // After the pushed piece has started: steps after it into its cell over `seconds`.
    void FollowPush(engine::Direction direction, float seconds);
    void SetFlag(const std::string& name, bool value);
    // Announces what a tried move `way` came to: a step, a push (told by the push itself) or a bump.
    void TellOutcome(bool stepped, engine::Vec2 way);
    // Announces a bump against `way`, once for a direction held against the same obstacle.
    void TellBlocked(engine::Vec2 way);

    engine::Vec2 dir;
    std::string animName;
    // The cell tapped last, until the walker takes it up; then the steps left, the next one last.
    std::optional<engine::Cell> tapped;
    std::vector<engine::Direction> route;
    // The way the last bump was told for; zero once the walker moved or let go.
    engine::Vec2 blockedWay;

private:
    engine::Animator* anim = nullptr;
};
