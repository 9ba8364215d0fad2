// The cell index under the casts: which boxes stand in which cell, as boxes come and go.
#include "engine/physics/ColliderCells.h"

#include "engine/physics/BoxCollider.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace
{

// The boxes of a cell in the order the index gives them.
std::vector<const BoxCollider*> BoxesIn(const ColliderCells& cells, int x, int y)
{
    std::vector<const BoxCollider*> found;
    cells.ForEachIn(x, y,
                    [&found](const BoxCollider* box)
                    {
                        found.push_back(box);
                        return true;
                    });
    return found;
}

// Boxes leaving and coming in one chunk hand their places on to each other: every cell keeps
// exactly its own boxes, in the order they came, and its neighbours' never show.
TEST(ColliderCells, CellsKeepTheirOwnBoxesAsBoxesComeAndGo)
{
    std::array<BoxCollider, 6> boxes;
    struct Step
    {
        bool add;
        int x, y;
        int box;
    };
    const std::vector<Step> steps = {
        {true, 0, 0, 0},  {true, 1, 0, 1},  {true, 2, 0, 2},  {false, 1, 0, 1}, {true, 3, 0, 3},
        {true, 0, 0, 4},  {false, 0, 0, 0}, {true, -1, 5, 5}, {false, 2, 0, 2}, {true, 1, 0, 2},
        {false, 3, 0, 3}, {true, 3, 0, 0},  {true, 3, 0, 1},  {false, 3, 0, 0},
    };
    std::vector<std::vector<const BoxCollider*>> expected(5);
    const auto slot = [](int x) { return static_cast<std::size_t>(x + 1); };
    ColliderCells cells;
    for (const Step& step : steps)
    {
        auto& list = step.y == 5 ? expected[0] : expected[slot(step.x)];
        if (step.add)
        {
            cells.Add(step.x, step.y, &boxes[static_cast<std::size_t>(step.box)]);
            list.push_back(&boxes[static_cast<std::size_t>(step.box)]);
        }
        else
        {
            cells.Remove(step.x, step.y, &boxes[static_cast<std::size_t>(step.box)]);
            std::erase(list, &boxes[static_cast<std::size_t>(step.box)]);
        }
        for (int x = 0; x <= 3; ++x)
            EXPECT_EQ(BoxesIn(cells, x, 0), expected[slot(x)]) << "cell " << x << " after a step";
        EXPECT_EQ(BoxesIn(cells, -1, 5), expected[0]);
        EXPECT_TRUE(BoxesIn(cells, -1, 0).empty());
    }
}

// A chunk filled with a box in every cell, emptied and filled again the other way round, reads
// right throughout; the pair read agrees with the single one.
TEST(ColliderCells, AFullChunkEmptiedAndFilledAgainReadsRight)
{
    constexpr int SIDE = 32;
    std::vector<BoxCollider> boxes(SIDE * SIDE);
    const auto boxAt = [&boxes](int x, int y) { return &boxes[static_cast<std::size_t>(y * SIDE + x)]; };
    ColliderCells cells;
    for (int round = 0; round < 2; ++round)
    {
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                cells.Add(round ? SIDE - 1 - x : x, y, boxAt(round ? SIDE - 1 - x : x, y));
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x + 1 < SIDE; ++x)
            {
                const ColliderCells::Pair pair = cells.InBoth(x, y, x + 1, y);
                ASSERT_EQ(pair.first, boxAt(x, y));
                ASSERT_EQ(pair.second, boxAt(x + 1, y));
                EXPECT_FALSE(pair.firstCrowded);
            }
        for (int y = 0; y < SIDE; y += 2)
            for (int x = 0; x < SIDE; ++x)
                cells.Remove(x, y, boxAt(x, y));
        for (int y = 0; y < SIDE; ++y)
        {
            bool more = false;
            ASSERT_EQ(cells.FirstIn(5, y, more), y % 2 ? boxAt(5, y) : nullptr);
        }
        for (int y = 1; y < SIDE; y += 2)
            for (int x = 0; x < SIDE; ++x)
                cells.Remove(x, y, boxAt(x, y));
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                ASSERT_TRUE(BoxesIn(cells, x, y).empty());
    }
}

} // namespace
