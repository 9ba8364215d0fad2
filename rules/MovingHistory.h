#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class MovingObject;
class Player;
class Crate;
namespace Tutorial
{
class PlayerTutorial;
class CrateTutorial;
} // namespace Tutorial

// One undo record: a plain object held by the game manager's history, not a scene object.
// A step names the player; a push names the player and the crate. The positions are the cells
// the pieces were leaving when the record was made. The tutorial's records name its own player
// and crate in the tutorial fields and leave the level's empty. The pieces may be gone by the time the
// record is taken back (their screen was left): every use tests them first.
class MovingHistory
{
public:
    engine::Ref<Player> player;
    engine::Ref<Crate> crate;
    engine::Ref<Tutorial::PlayerTutorial> playerTutorial;
    engine::Ref<Tutorial::CrateTutorial> crateTutorial;
    engine::Vec2 playerPosition;
    engine::Vec2 cratePosition;
    // The player's step that made the record (one cell), so a redo can make it again.
    engine::Vec2 step;

    // Store the piece and its position at this moment.
    void AddPlayerPosition(Player& piece);
    void AddCratePosition(Crate& piece);
    void AddPlayerPosition(Tutorial::PlayerTutorial& piece);
    void AddCratePosition(Tutorial::CrateTutorial& piece);

    // Takes the record back; false means refused (a piece is still moving, or another piece
    // stands where one would go back to): try again later.
    bool Back();
    // The same for the tutorial's pieces and push counter, refused on the same grounds; a level
    // record is taken back with no effect. The first undo after a press that reaches the player
    // shows window 7 shortly after. Defined with the tutorial.
    bool BackTutorial();

private:
    // Whether the cells the record would put its pieces back onto are free of every other piece,
    // standing there or stepping into them. A walker still stepping is not asked about.
    bool CellsFree(const MovingObject* pushed, const MovingObject* walker) const;
    bool MayGoBack(Crate* pushed, Player* walker) const;
};
