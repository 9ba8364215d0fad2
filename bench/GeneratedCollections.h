#pragma once

#include "tools/levels/BackwardBoards.h"

#include <string>
#include <utility>
#include <vector>

// Three collections of classic boards made by BackwardBoards, for the benchmarks, every one with its
// switches side by side in a goal room, as classic levels keep them: small ones (five crates in
// rooms of seven by six) and medium ones (eight to twelve crates in rooms of up to twelve by ten),
// their walls strewn at random; large ones (twelve to twenty crates on up to twenty by twenty),
// built of rooms, doorways and corridors, each crate pulled far from the goal room in turn.
struct GeneratedLevel
{
    std::string name;
    std::string text;
    int crates = 0;
    int width = 0;
    int height = 0;
};

class GeneratedCollections
{
public:
    static std::vector<GeneratedLevel> Small()
    {
        std::vector<GeneratedLevel> levels;
        for (int seed = 1; seed <= 8; ++seed)
            Add(levels, "small", {.width = 7, .height = 6, .crates = 5, .wallPercent = 15, .pulls = 300},
                seed);
        return levels;
    }

    static std::vector<GeneratedLevel> Medium()
    {
        std::vector<GeneratedLevel> levels;
        for (int seed = 1; seed <= 6; ++seed)
            Add(levels, "medium", {.width = 9, .height = 8, .crates = 8, .wallPercent = 15, .pulls = 400},
                seed);
        for (int seed = 1; seed <= 6; ++seed)
            Add(levels, "medium", {.width = 10, .height = 9, .crates = 10, .wallPercent = 15, .pulls = 300},
                seed);
        for (int seed = 1; seed <= 6; ++seed)
            Add(levels, "medium", {.width = 12, .height = 10, .crates = 12, .wallPercent = 15, .pulls = 600},
                seed);
        return levels;
    }

    static std::vector<GeneratedLevel> Large()
    {
        struct Size
        {
            int width, height, crates, roomSize, seeds;
        };
        std::vector<GeneratedLevel> levels;
        for (const Size size : {Size{14, 12, 12, 7, 6}, Size{16, 14, 14, 8, 6}, Size{18, 16, 16, 8, 6},
                                Size{20, 18, 18, 9, 4}, Size{20, 20, 20, 9, 4}})
            for (int seed = 1; seed <= size.seeds; ++seed)
                Add(levels, "large",
                    {.width = size.width,
                     .height = size.height,
                     .crates = size.crates,
                     .wallPercent = 4,
                     .roomSize = size.roomSize,
                     .pulls = 0,
                     .carry = true},
                    seed);
        return levels;
    }

    // Every collection, each named by its tier.
    static std::vector<std::pair<std::string, std::vector<GeneratedLevel>>> All()
    {
        return {{"small", Small()}, {"medium", Medium()}, {"large", Large()}};
    }

private:
    static void Add(std::vector<GeneratedLevel>& levels, const std::string& tier,
                    Solver::BackwardBoards::Recipe recipe, int seed)
    {
        recipe.seed = static_cast<std::uint64_t>(seed);
        recipe.walks = 30;
        recipe.goalRoom = true;
        const std::string name = tier + "/" + std::to_string(recipe.width) + "x" +
                                 std::to_string(recipe.height) + "_" + std::to_string(recipe.crates) +
                                 "_crates/" + std::to_string(seed);
        levels.push_back(
            {name, Solver::BackwardBoards::Make(recipe).text, recipe.crates, recipe.width, recipe.height});
    }
};
