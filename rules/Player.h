#pragma once

#include "engine/core/Ref.h"
#include "engine/tiles/Direction.h"
#include "engine/tiles/TileLayer.h"
#include "rules/Walker.h"

namespace engine
{
class TileLayer;
}

class Crate;

// The character the user steers. A held on-screen direction walks it cell after cell, read every
// fixed step; a swipe makes one step (only while swipes are the control scheme). It never steps
// onto an arrow floor. Walking into a crate that can move pushes it: the player follows into the
// crate's cell, the push is counted, and one undo record covers both. Every plain step is
// recorded too. A tapped cell is walked to along a shortest way, one recorded step after the
// other at the held pad's pace, under either control scheme; a walk never pushes and stops at the
// first step it finds blocked, and a tap on a crate next to the player pushes it. Four animation
// flags show the walking direction.
class Player : public engine::Cloneable<Player, Walker>
{
public:
    Player() = default;
    Player(const Player& other) = default;
    using MovingObject::Move;

    // Held direction (the on-screen pad): kept in force until Stop or another direction.
    void Hold(engine::Direction direction) override;
    // One step; ignored while stepping or when swipes are not the control scheme.
    void Swipe(engine::Direction direction) override;
    // Redo: one recorded step or push of one cell along `step` again, whatever the control scheme,
    // recorded like any other; false when it could not start (stepping, frozen, or blocked).
    bool StepAgain(engine::Vec2 step);

    // Direct steps that record nothing (nothing in the game calls them).
    bool Move(int horizontal, int vertical);
    bool Move(engine::Vec2 direction);
    // Undo: puts the player at `position` at once.
    void MoveBack(engine::Vec2 position);

    engine::TileLayer* ArrowsTilemap() const { return arrowsTilemap.Get(); }
    void SetArrowsTilemap(engine::TileLayer* grid) { arrowsTilemap = grid; }

protected:
    void OnStart() override;
    void OnFixedStep() override;
    void OnCantMove(engine::Component& blocker) override;
    void OnMoved() override {}

private:
    // One step or push `direction`, as a swipe makes it (bumps told, the move recorded).
    void StepOrPush(engine::Direction direction);
    // The walk to a tapped cell at a fixed step at rest: true when it acted in this step.
    bool WalkOn();
    void TakeUpTap(engine::Cell goal);
    void AddToHistory(engine::Vec2 direction);
    void AddToHistory(Crate& crate, engine::Vec2 direction);
    // Whether the cell one `step` away holds an arrow floor (never, for a step of no direction).
    bool HaveArrows(engine::Vec2 step) const;

    engine::Ref<engine::TileLayer> arrowsTilemap;
};
