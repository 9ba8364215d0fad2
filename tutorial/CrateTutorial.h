#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "rules/MovingObject.h"

#include <vector>

namespace Tutorial
{

class PlayerTutorial;

// The tutorial's crate: pushed one cell a second, blocked by walls and other tutorial crates,
// with none of the level's floors. Its first movement locks the player and shows TutorialUI::PUSHED_WINDOW;
// when a movement ends on one of its switch positions it locks itself, shows its success picture, is
// announced as locked (PlayEvents::TutorialCrateLocked, seen and heard as a level crate's lock) and
// finishes the tutorial. Its picture is the sprite display on its own object.
class CrateTutorial : public engine::Cloneable<CrateTutorial, MovingObject>
{
public:
    CrateTutorial() = default;
    CrateTutorial(const CrateTutorial&) = default;

    static constexpr float STEP_SECONDS = 1.0f;

    // Set by the layout. Switch positions are cell centres in world units.
    engine::PictureRef successfulSprite;
    std::vector<engine::Vec2> switchPositions;
    engine::Ref<PlayerTutorial> player;

    // One cell by (horizontal, vertical); true when the crate has started moving.
    bool Move(int horizontal, int vertical);
    // Undo: back to `position` at once; its lock and picture stay as they are.
    void MoveBack(engine::Vec2 position);

    const engine::PictureRef& DefaultSprite() const { return defaultSprite; }

protected:
    void OnStart() override;
    void OnCantMove(engine::Component&) override {}
    void OnMoved() override;

private:
    void ShowPicture(const engine::PictureRef& picture);

    engine::PictureRef defaultSprite;
    bool firstMove = true;
};

} // namespace Tutorial
