#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine
{
class SwipeDetector;
}
class Player;

// Taps on the level's board, for walking by tapping. A touch of finger 0 that begins off every
// widget and ends having moved less than a swipe needs (the swipe detector's own distance, so a
// swipe is never also a tap) taps the cell under it: the player walks there or pushes the crate
// there (see Walker::Tap). Any touch that begins, on a widget or not, is a new input and ends a
// walk in progress, and so does a dialog or panel that comes up over the board. While a walk goes
// on it keeps the desktop loop running between its steps.
class BoardTaps : public engine::Cloneable<BoardTaps>
{
public:
    BoardTaps() = default;
    BoardTaps(const BoardTaps&) = default;

    // Set by the layout.
    engine::Ref<Player> player;
    engine::Ref<engine::SwipeDetector> swipes;

protected:
    void OnFrame() override;

private:
    void Begin(engine::Vec2 position);
    void Follow(engine::Vec2 position);
    void End(engine::Vec2 position);

    bool tracking = false;
    engine::Vec2 start;
};
