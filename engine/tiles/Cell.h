#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine
{

// An integer grid cell: x to the right, y upwards. Cell (x, y) covers the unit square from (x, y)
// to (x + 1, y + 1) in world units. Ordered by x, then y.
struct Cell
{
    int x = 0, y = 0;
    auto operator<=>(const Cell&) const = default;
};

} // namespace engine

// Mixes both coordinates into every bit, so that rows, columns and diagonals of a board all spread
// evenly over the buckets of an unordered container.
template <> struct std::hash<engine::Cell>
{
    std::size_t operator()(const engine::Cell& cell) const noexcept
    {
        std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
                            static_cast<std::uint32_t>(cell.y);
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        key *= 0xc4ceb9fe1a85ec53ULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
};
