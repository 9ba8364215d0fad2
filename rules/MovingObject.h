#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Routine.h"

#include <initializer_list>

namespace engine
{
class BoxCollider;
class Body;
} // namespace engine

// Everything that moves on the board moves one cell at a time through this class: a line cast
// towards the next cell against the blocking layers (with its own collider switched off), a
// smooth step from cell centre to cell centre, and Move<T>, which either starts a step or hands
// the blocker to the subclass when it carries a component of type T. Its object must carry a
// box collider and a body.
class MovingObject : public engine::Component
{
public:
    MovingObject() = default;
    MovingObject(const MovingObject& other);

    // Seconds a one-cell step takes.
    float moveTime = 0.3f;
    engine::LayerMask blockingLayer = 0;

    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value);
    // False freezes the object: no step starts, a running step stops at its next turn.
    bool IsMoveable() const { return isMoveable; }
    void SetIsMoveable(bool value) { isMoveable = value; }

    // One cell by (horizontal, vertical), taking one second whatever moveTime holds.
    template <class T> bool Move(float horizontal, float vertical);
    // One cell in `dir`; true when a step has started. When something blocks and carries a T,
    // OnCantMove has run with it before this returns.
    template <class T> bool Move(engine::Vec2 dir, float seconds = 1);

    // Moves to `end` over `seconds` per cell without a blocking test; calls OnMoved on arrival.
    // The cell of `end` is claimed from the first turn until arrival (or until the step is cut
    // short), so no other piece starts into it meanwhile: callers test it first (CellClaimed).
    engine::Routine SmoothMovement(engine::Vec3 end, float seconds = 1);

    // Whether another piece stands on the cell around `position` or is stepping into it, on the
    // layers that block this piece. The pieces in `besides` (going back together with this one)
    // do not count.
    bool CellTaken(engine::Vec2 position, std::initializer_list<const MovingObject*> besides = {}) const;

    // What would stop a step of this piece from the cell centre `from` one cell `dir`, tested the
    // way a step tests it: the first wall or piece a line cast on the blocking layers meets (this
    // piece's own box and those in `besides` left out), else the piece whose step has claimed the
    // target cell. Empty when the step could start. The pieces stay where they are.
    engine::RaycastHit BlockerOf(engine::Vec2 from, engine::Vec2 dir,
                                 std::initializer_list<const MovingObject*> besides = {}) const;
    // Whether another piece's step has claimed the cell around `position`; `hit` then names that
    // piece as the blocker, as a cast that hit it would.
    bool CellClaimed(engine::Vec2 position, engine::RaycastHit& hit) const;

protected:
    void OnStart() override;
    // The subclass's reaction to a blocker carrying a component of the type Move<T> asked for.
    virtual void OnCantMove(engine::Component& blocker) = 0;
    // A step has ended (also when it was cut short by IsMoveable turning false).
    virtual void OnMoved() = 0;
    // IsMoving has turned true or false.
    virtual void OnMovingChanged() {}

    bool AttemptMove(float horizontal, float vertical, engine::RaycastHit& hit, float seconds = 1);
    bool AttemptMove(engine::Vec2 dir, engine::RaycastHit& hit, float seconds = 1);

    engine::BoxCollider* boxCollider = nullptr;
    engine::Body* rb2D = nullptr;

private:
    bool isMoving = false;
    bool isMoveable = true;
};

template <class T> bool MovingObject::Move(float horizontal, float vertical)
{
    if (isMoving || !isMoveable)
        return false;
    return Move<T>(engine::Vec2{horizontal, vertical});
}

template <class T> bool MovingObject::Move(engine::Vec2 dir, float seconds)
{
    if (isMoving || !isMoveable)
        return false;
    engine::RaycastHit hit;
    if (AttemptMove(dir, hit, seconds))
        return true;
    if (hit.object)
        if (T* blocker = hit.object->Get<T>())
            OnCantMove(*blocker);
    return false;
}
