#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/tiles/TileLayer.h"
#include "level/RuleSet.h"
#include "rules/CrateFloor.h"
#include "rules/Hole.h"
#include "rules/MovingObject.h"
#include "rules/Wall.h"

#include <memory>
#include <vector>

namespace engine
{
class SpriteDisplay;
class TileLayer;
} // namespace engine

// The box the player pushes; it carries the floor rules. Whenever one of its steps ends it
// applies them (decided by CrateFloor) in this order: it falls into an open hole under it; on ice
// it slides on in the direction of its last step; on an arrow it is carried one cell the arrow's
// way; otherwise a switch of its colour under it locks it there and counts the switch (the last
// one finishes the level). Blocked by the player or another crate, it tries its arrow again half a second
// later. States: free (moveable, active), locked (not moveable), fallen (not moveable, inactive).
//
// On a level of classic rules (the rule set the builder hands every crate) a crate never locks:
// one that comes to rest on a switch of its colour (a goal) stands on it, free, with its picture
// of success, until a push takes it off again, and one that starts on a goal stands on it from the
// start. The game manager's switch count is then the number of crates not standing on a goal: a
// crate that comes to rest on one lowers it (the last finishes the level, every crate being on a
// goal at that moment), a crate that sets off from one raises it, and undo does both.
class Crate : public engine::Cloneable<Crate, MovingObject>
{
public:
    Crate() = default;
    Crate(const Crate& other) = default;
    using MovingObject::Move;

    using Positions = std::vector<engine::Vec2>;
    using Holes = std::vector<engine::Ref<Hole>>;

    float moveTimeOverArrows = 0.2f;
    int id = 0;
    engine::Ref<engine::SpriteDisplay> spriteObject;
    engine::PictureRef defaultSprite;
    engine::PictureRef successfulSprite;
    // Shared with every crate of the same colour (switch centres) or of the level (holes).
    std::shared_ptr<Positions> switchPositions;
    std::shared_ptr<Holes> holes;
    engine::Ref<Hole> hole;
    engine::PictureRef holeSprite;
    engine::Vec2 tempDirection;

    // One cell in `dir`, trying walls, crates, holes and the player in turn; true when moving.
    bool Move(engine::Vec2 dir, float seconds = 1);
    void Fall(Hole& into);
    // Undo of a fall: the hole it fell into opens again.
    void Rise();
    // Undo: back to `position` at once, free, with its default picture.
    void MoveBack(engine::Vec2 position);

    void AddGoals(const std::shared_ptr<Positions>& goals);
    void AddHoles(const std::shared_ptr<Holes>& levelHoles);
    // The rules of the level the crate stands in (our own until the builder says otherwise). A
    // classic crate learns here whether it starts on a goal, which then counts.
    TileTool::Data::RuleSet Rules() const { return rules; }
    void SetRules(TileTool::Data::RuleSet levelRules);
    // Under classic rules, whether the crate stands at rest on a goal and is counted there.
    bool OnGoal() const { return onGoal; }

    engine::TileLayer* IceTilemap() const { return iceTilemap.Get(); }
    void SetIceTilemap(engine::TileLayer* grid) { iceTilemap = grid; }
    engine::TileLayer* ArrowsTilemap() const { return arrowsTilemap.Get(); }
    void SetArrowsTilemap(engine::TileLayer* grid) { arrowsTilemap = grid; }
    bool IsOverIce() const;
    bool IsOverArrows() const;
    // What the floor rules see under a crate of this one's colour standing at `position`.
    CrateFloor::Under FloorAt(engine::Vec3 position) const;

    // Whether a crate on an active object is in the middle of a step (pushed, sliding or riding).
    // Only the crates whose step has begun are read, never every crate of the board.
    static bool AnyStepping();

protected:
    void OnStart() override;
    void OnCantMove(engine::Component& blocker) override;
    void OnMoved() override;
    void OnMovingChanged() override;

private:
    bool CheckArrows();
    void Lock();
    // Classic rules: the crate comes to rest on a goal, or sets off from one.
    void CoverGoal();
    void LeaveGoal();
    engine::Routine OnCantMoveRoutine();
    void ShowPicture(const engine::PictureRef& picture);

    engine::Ref<engine::TileLayer> iceTilemap;
    engine::Ref<engine::TileLayer> arrowsTilemap;
    TileTool::Data::RuleSet rules = TileTool::Data::RuleSet::Own;
    bool onGoal = false;
    // The crates whose step has begun and not ended; a destroyed one reads as empty.
    static std::vector<engine::Ref<Crate>> stepping;
};
