// The grid directions: every conversion agrees with the others, and the cell under a position is
// the cell whose square holds it, also left of and below the origin.
#include "engine/tiles/Direction.h"

#include "engine/tiles/TileGrid.h"

#include <gtest/gtest.h>

namespace
{

using engine::Cell;
using engine::Direction;
using engine::Vec2;

// Ties each conversion to the same row, so a direction changed in one function but not in the
// others fails here.
TEST(Direction, VectorReverseLetterAndNeighbourAgree)
{
    struct Case
    {
        Direction direction;
        Vec2 vector;
        Direction reverse;
        char letter;
    };
    for (Case c : {Case{Direction::Up, {0, 1}, Direction::Down, 'u'},
                   Case{Direction::Down, {0, -1}, Direction::Up, 'd'},
                   Case{Direction::Left, {-1, 0}, Direction::Right, 'l'},
                   Case{Direction::Right, {1, 0}, Direction::Left, 'r'}})
    {
        EXPECT_EQ(engine::VectorOf(c.direction), c.vector) << c.letter;
        EXPECT_EQ(engine::Reverse(c.direction), c.reverse) << c.letter;
        EXPECT_EQ(engine::VectorOf(engine::Reverse(c.direction)), -c.vector) << c.letter;
        EXPECT_EQ(engine::LetterOf(c.direction), c.letter);
        EXPECT_EQ(engine::DirectionOfLetter(c.letter), c.direction);
        // Turns the letter into its capital, 'u' into 'U': both cases are read, while LetterOf
        // gives the small one.
        EXPECT_EQ(engine::DirectionOfLetter(static_cast<char>(c.letter - 'a' + 'A')), c.direction);
        EXPECT_EQ(engine::DirectionOf(c.vector), c.direction);
        // From {3, -2}, Up leads to {3, -1} and Left to {2, -2}; y grows upwards.
        EXPECT_EQ(engine::Neighbour(Cell{3, -2}, c.direction),
                  (Cell{3 + static_cast<int>(c.vector.x), -2 + static_cast<int>(c.vector.y)}));
        // Three steps away still gives the direction, whereas DirectionOf takes unit vectors and
        // refuses {2, 0}.
        EXPECT_EQ(engine::DirectionTowards(Vec2{5, 5}, Vec2{5, 5} + c.vector * 3), c.direction);
    }
}

TEST(Direction, NoDirectionForOtherLettersVectorsOrTheSamePoint)
{
    for (char letter : {'z', 'Z', ' ', 'x', '\0'})
        EXPECT_EQ(engine::DirectionOfLetter(letter), std::nullopt) << letter;
    for (Vec2 vector : {Vec2{0, 0}, Vec2{1, 1}, Vec2{2, 0}, Vec2{0, -0.5f}})
        EXPECT_EQ(engine::DirectionOf(vector), std::nullopt) << vector.x << ", " << vector.y;
    EXPECT_EQ(engine::DirectionTowards(Vec2{1, 2}, Vec2{1, 2}), std::nullopt);
    // The difference is 1 across and 5 up, yet the answer is Right: the longer side does not
    // decide.
    EXPECT_EQ(engine::DirectionTowards(Vec2{0, 0}, Vec2{1, 5}), Direction::Right) << "horizontal first";
}

TEST(Direction, CellUnderIsTheTileGridsCellOnBothSidesOfTheOrigin)
{
    // Rounding must go down and not towards zero: x = -3 with offset 0.5 gives -2.5, which lies in
    // cell -3, while a plain cast to int would give -2. The offset {0, 0} shows that a cell owns
    // its left and lower edges.
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            for (Vec2 offset : {Vec2{0.5f, 0.5f}, Vec2{0.01f, 0.99f}, Vec2{0, 0}})
            {
                Vec2 position = Vec2{static_cast<float>(x), static_cast<float>(y)} + offset;
                EXPECT_EQ(engine::CellUnder(position), (Cell{x, y})) << position.x << ", " << position.y;
                // Both functions must agree, so that code using one finds the tiles placed through
                // the other.
                EXPECT_EQ(engine::CellUnder(position), engine::TileGrid::WorldToCell(position.x, position.y));
            }
}

} // namespace
