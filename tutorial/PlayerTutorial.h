#pragma once

#include "engine/tiles/Direction.h"
#include "rules/Walker.h"

namespace Tutorial
{

class CrateTutorial;

// The tutorial's character. It walks like the level's player, at one cell a second, but it
// starts locked and the ends of some of its movements drive the tutorial's script: the first
// movement of the visit shows TutorialUI::WALKED_WINDOW, the first movement after the layout has
// set FirstSwipe shows TutorialUI::UNDO_WINDOW and makes the undo button usable, and a movement
// that ends while an undo press is unanswered shows TutorialUI::UNDONE_WINDOW. Each of the first two also
// locks it until the layout unlocks it (its movable flag). Held directions count only under the tutorial's
// on-screen scheme, swipes only under its swipe scheme. It pushes tutorial crates, counted by the tutorial's
// counter, and records its steps and pushes in the shared undo history.
class PlayerTutorial : public engine::Cloneable<PlayerTutorial, Walker>
{
public:
    PlayerTutorial() = default;
    PlayerTutorial(const PlayerTutorial&) = default;

    static constexpr float STEP_SECONDS = 1.0f;

    // Held direction (the on-screen pad), only under the on-screen scheme.
    void Hold(engine::Direction direction) override;
    // One step, only under the swipe scheme, while unlocked and standing.
    void Swipe(engine::Direction direction) override;

    // Arms the swipe moment: the next movement that ends shows TutorialUI::UNDO_WINDOW.
    void SetFirstSwipe(bool value) { firstSwipe = value; }
    // Undo: puts the player at `position` at once; the first such undo after a press shows
    // TutorialUI::UNDONE_WINDOW TutorialUI::UNDONE_WINDOW_DELAY later.
    void MoveBack(engine::Vec2 position);

protected:
    void OnStart() override;
    void OnFixedStep() override;
    void OnCantMove(engine::Component& blocker) override;
    void OnMoved() override;

private:
    void AddToHistory(engine::Vec2 direction);
    void AddToHistory(CrateTutorial& crate, engine::Vec2 direction);

    bool firstMove = true;
    bool firstSwipe = false;
};

} // namespace Tutorial
