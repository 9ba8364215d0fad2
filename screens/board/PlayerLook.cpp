/*
 * Turns the animator's movement flags into a picture name each frame and hands the matching
 * picture to the sprite display. The index from WalkingDirection selects from the name tables, and
 * -1 means standing. Walking time adds up while the direction holds and restarts when it changes;
 * that time decides the walking frame.
 */
#include "screens/board/PlayerLook.h"

#include "art/ArtNames.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/time/Time.h"
#include "rules/MovingObject.h"
#include "rules/Player.h"

#include <array>

namespace
{
// The order here is the index into IDLE and WALK and the value kept in lastDirection, so all of
// them must change together.
constexpr std::array<const char*, 4> FLAGS = {Player::MOVE_UP, Player::MOVE_DOWN, Player::MOVE_LEFT,
                                              Player::MOVE_RIGHT};
constexpr std::array<const char*, 4> IDLE = {Art::PLAYER_UP_IDLE, Art::PLAYER_DOWN_IDLE,
                                             Art::PLAYER_LEFT_IDLE, Art::PLAYER_RIGHT_IDLE};
constexpr std::array<std::array<const char*, Art::PLAYER_WALK_FRAMES>, 4> WALK = {
    Art::PLAYER_UP, Art::PLAYER_DOWN, Art::PLAYER_LEFT, Art::PLAYER_RIGHT};
} // namespace

void PlayerLook::OnStart()
{
    animator = Object().Get<engine::Animator>();
    display = Object().Get<engine::SpriteDisplay>();
}

int PlayerLook::WalkingDirection() const
{
    if (!animator)
        return -1;
    // With several flags on, the first in FLAGS order wins: up beats left.
    for (int i = 0; i < static_cast<int>(FLAGS.size()); ++i)
        if (animator->GetBool(FLAGS[i]))
            return i;
    return -1;
}

float PlayerLook::StepSeconds() const
{
    const auto* mover = Object().Get<MovingObject>();
    return mover && mover->moveTime > 0 ? mover->moveTime : DEFAULT_STEP_SECONDS;
}

void PlayerLook::OnFrame()
{
    const int direction = WalkingDirection();
    if (direction != walkingDirection)
        walkedSeconds = 0;
    walkingDirection = direction;
    if (direction < 0)
        pictureName = IDLE[lastDirection];
    else
    {
        lastDirection = direction;
        // Frame 1 first, so that the stride shows from the very first frame of a step.
        const float frameSeconds = StepSeconds() / Art::PLAYER_WALK_FRAMES;
        // With a step of 0.3 s and four frames, each lasts 0.075 s: time 0 gives frame 1, 0.08
        // gives 2, 0.16 gives 3, and 0.23 wraps to 0.
        const int frame = (static_cast<int>(walkedSeconds / frameSeconds) + 1) % Art::PLAYER_WALK_FRAMES;
        pictureName = WALK[direction][frame];
        walkedSeconds += engine::Runtime::Current().GetTime().DeltaTime();
    }
    if (!display)
        return;
    if (engine::PictureRef picture = engine::Runtime::Current().Pictures().Find(pictureName))
        display->SetPicture(picture);
}
