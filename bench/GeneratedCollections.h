#pragma once

#include "tools/levels/BackwardBoards.h"

#include <string>
#include <vector>

// Two collections of classic boards made by BackwardBoards, for the benchmarks: small ones (five
// crates in rooms of seven by six) and medium ones (eight to twelve crates in rooms of up to twelve
// by ten), every one with its switches side by side in a goal room, as classic levels keep them.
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
