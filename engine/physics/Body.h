#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <cstdint>

namespace engine
{

// A physics body: told to move to a position, its object moves there at the next physics step
// (after the fixed-step hooks). Position() reports the latest requested position, so a smooth
// step that asks for a new position every frame advances at full speed between physics steps.
// Setting the object's position directly drops a pending request.
class Body : public Cloneable<Body>
{
public:
    Body() = default;
    Body(const Body& other) : Cloneable(other) {}
    ~Body() override;

    void MovePosition(Vec2 position);
    Vec2 Position() const;
    bool HasPendingMove() const { return pending; }

    // Called by the physics step.
    void ApplyPendingMove();
    // The order bodies were made in; the physics step moves them in this order.
    std::uint64_t Number() const { return number; }

protected:
    void OnAttached() override;
    void OnPositionChanged() override;

private:
    friend class PhysicsWorld;
    std::uint64_t number = 0;
    Vec2 requested;
    bool pending = false;
    bool applying = false;
    bool registered = false;
    // Waiting in the world's list for the next physics step.
    bool queued = false;
};

} // namespace engine
