#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/tiles/TileLayer.h"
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
    engine::Routine OnCantMoveRoutine();
    void ShowPicture(const engine::PictureRef& picture);

    engine::Ref<engine::TileLayer> iceTilemap;
    engine::Ref<engine::TileLayer> arrowsTilemap;
    // The crates whose step has begun and not ended; a destroyed one reads as empty.
    static std::vector<engine::Ref<Crate>> stepping;
};
