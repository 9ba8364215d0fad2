#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// An axis-aligned box around the object's position. Keep it a little smaller than a cell (0.9)
// so that neighbours never touch. It keeps its place in the physics world's cell index itself.
class BoxCollider final : public Cloneable<BoxCollider, Collider>
{
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size) : size(size) {}
    BoxCollider(const BoxCollider& other);
    ~BoxCollider() override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    Vec2 Min() const;
    Vec2 Max() const;

    bool IntersectInCell(Vec2 a, Vec2 b, int cellX, int cellY, float& t) const override;
    // The same test against the corners the world last indexed it at (its present ones while it
    // is in the world's cells), without reading its object.
    bool IntersectIndexed(Vec2 a, Vec2 b, float& t) const { return IntersectBox(a, b, low, high, t); }

protected:
    void OnAttached() override;
    void OnPositionChanged() override;

private:
    friend class PhysicsWorld;
    // The cells the world has it under (valid while `inCells`); kept here rather than in a table
    // of the world's, so moving a box costs no look-up.
    struct CellSpan
    {
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
        bool operator==(const CellSpan&) const = default;
    };
    Vec2 size{0.9f, 0.9f};
    Vec2 low, high;
    bool registered = false;
    bool inCells = false;
    CellSpan cells;
};

} // namespace engine
