#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "game/PlayListener.h"
#include "screens/feedback/GhostSprite.h"

#include <vector>

// The board's animations at the moments of play, on the level and tutorial screens: it listens to
// the level in play and has the pieces' PieceMotion glide after an undo, bump when a move is
// refused and settle when a crate locks, and draws a flash over the lock and a crate sinking into
// its hole (GhostSprite). Everything it starts is drawn only and ends by itself; with reduced
// motion it starts none of them, and a piece that steps is drawn on the cell it goes to from the
// step's start: the pieces simply appear where they are, the steps taking their time as ever.
class PlayMotion : public engine::Cloneable<PlayMotion>, public PlayListener
{
public:
    PlayMotion() = default;
    // A copy has started nothing yet.
    PlayMotion(const PlayMotion& other) : Cloneable(other), PlayListener(other) {}

    static constexpr float SINK_SECONDS = 0.32f;
    static constexpr float FLASH_SECONDS = 0.3f;
    // The names of the drawn-only objects it makes, found by tests and screenshots.
    static constexpr const char* SINKING_CRATE = "SinkingCrate";
    static constexpr const char* LOCK_FLASH = "LockFlash";

    void OnPlayerBlocked(engine::GameObject& player, engine::Vec2 way) override;
    void OnCrateLocked(Crate& crate) override;
    void OnTutorialCrateLocked(engine::GameObject& crate) override;
    void OnCrateFell(Crate& crate) override;
    void OnPieceTakenBack(engine::GameObject& piece, engine::Vec2 from) override;
    // With reduced motion a stepping piece is drawn where it goes at once: nothing glides.
    void OnPieceStepping(engine::GameObject& piece, engine::Vec2 target) override;

protected:
    void OnCreate() override;

private:
    static bool Still();
    // The settle of the crate on `crate` and the flash over it.
    static void Lock(engine::GameObject& crate);
    // A soft white square the size of a cell, painted once.
    static engine::PictureRef FlashPicture();

    // The crates it has drawn sinking, while they sink: an undo takes one back out of its hole
    // without asking the world for every picture of the board.
    std::vector<engine::Ref<GhostSprite>> sinking;
};
