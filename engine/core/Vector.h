/*
 * Small value types for positions and offsets, used by input and physics alike. Comparisons work
 * on squared lengths, so a square root is taken only where a real distance is needed.
 */
#pragma once

#include <cmath>

namespace engine
{

// Plain 2D and 3D vectors in world units (x right, y up).
struct Vec2
{
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Exact test: a tiny remainder such as 0.000001 is not zero here, though NearlyEquals would
    // accept it.
    constexpr bool IsZero() const { return x == 0 && y == 0; }

    // Equal within 0.00001: squared distance below 1e-10.
    constexpr bool NearlyEquals(Vec2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    // Moves towards target by at most maxDistance, never past it.
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
};

struct Vec3
{
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, so a Vec2 converts silently to a Vec3 with z 0; pass z to keep an object's
    // depth.
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr bool NearlyEquals(Vec3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

inline Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxDistance)
{
    Vec2 delta = target - current;
    float sqrDistance = delta.SqrMagnitude();
    // The zero test prevents a division by zero below. The sign test stops a negative maxDistance
    // from counting as arrival once squared; it moves away from target instead.
    if (sqrDistance == 0 || (maxDistance >= 0 && sqrDistance <= maxDistance * maxDistance))
        return target;
    float distance = std::sqrt(sqrDistance);
    // From (0, 0) to (3, 4) with maxDistance 2, the distance is 5 and the result is (1.2, 1.6).
    return current + delta * (maxDistance / distance);
}

} // namespace engine
