#pragma once

#include "engine/core/Vector.h"
#include "engine/tiles/Cell.h"
#include "engine/tiles/TileGrid.h"

#include <array>
#include <optional>

namespace engine
{

// The four grid directions, and the one way to turn them into a step vector, a neighbour cell, the
// reverse direction or a move letter ('u' 'd' 'l' 'r'; the upper-case letter is the same direction).
// The cell under a world position is read here too, so every rule that looks at the floor under a
// piece agrees on which cell that is.
enum class Direction
{
    Up,
    Down,
    Left,
    Right
};

inline constexpr std::array<Direction, 4> DIRECTIONS = {Direction::Up, Direction::Down, Direction::Left,
                                                        Direction::Right};

// One cell's step in world units: y upwards.
constexpr Vec2 VectorOf(Direction direction)
{
    switch (direction)
    {
    case Direction::Up:
        return {0, 1};
    case Direction::Down:
        return {0, -1};
    case Direction::Left:
        return {-1, 0};
    case Direction::Right:
        break;
    }
    return {1, 0};
}

constexpr Direction Reverse(Direction direction)
{
    switch (direction)
    {
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        break;
    }
    return Direction::Left;
}

// The lower-case move letter.
constexpr char LetterOf(Direction direction)
{
    switch (direction)
    {
    case Direction::Up:
        return 'u';
    case Direction::Down:
        return 'd';
    case Direction::Left:
        return 'l';
    case Direction::Right:
        break;
    }
    return 'r';
}

// The direction of a move letter in either case; nothing for any other character.
constexpr std::optional<Direction> DirectionOfLetter(char letter)
{
    for (Direction direction : DIRECTIONS)
        if (letter == LetterOf(direction) || letter == LetterOf(direction) - 'a' + 'A')
            return direction;
    return std::nullopt;
}

// The direction whose step is exactly `vector`; nothing for any other vector.
constexpr std::optional<Direction> DirectionOf(Vec2 vector)
{
    for (Direction direction : DIRECTIONS)
        if (VectorOf(direction) == vector)
            return direction;
    return std::nullopt;
}

// The way from `from` to `to` along one axis, the horizontal one first; nothing when they are equal.
constexpr std::optional<Direction> DirectionTowards(Vec2 from, Vec2 to)
{
    if (from.x < to.x)
        return Direction::Right;
    if (from.x > to.x)
        return Direction::Left;
    if (from.y < to.y)
        return Direction::Up;
    if (from.y > to.y)
        return Direction::Down;
    return std::nullopt;
}

constexpr Cell Neighbour(Cell cell, Direction direction)
{
    Vec2 step = VectorOf(direction);
    return {cell.x + static_cast<int>(step.x), cell.y + static_cast<int>(step.y)};
}

// The cell whose unit square holds the position (each coordinate rounded down, as the tile grids
// do); a piece at rest stands on its cell's centre, far from any edge.
inline Cell CellUnder(Vec2 position)
{
    return TileGrid::WorldToCell(position.x, position.y);
}
inline Cell CellUnder(Vec3 position)
{
    return CellUnder(position.XY());
}

} // namespace engine
