#pragma once

#include "tests/support/LevelFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Boards made by playing backwards from a solved position: crates start on their switches and the
// player pulls them away at random, so under classic rules every board made is solvable in at most
// as many pushes as it had pulls. Walls are strewn at random and only the largest room is kept.
// The same recipe always makes the same board (a fixed generator, no library distribution).
struct BoardRecipe
{
    int width = 6; // floor area inside the outer walls
    int height = 6;
    int crates = 2;
    int wallPercent = 15;
    int pulls = 30;
    std::uint64_t seed = 1;
    int walks = 1;                 // walks of pulls, each from the solved position; the best is kept
    bool goalRoom = false;         // switches side by side around one cell, not strewn
    std::string rules = "classic"; // the header's "rules", or "" for none (our own)
    int colours = 1;               // crate colours, taken in the order B L G Y R
    int icePercent = 0;            // of the free floor left, turned to ice, arrows or holes
    int arrowPercent = 0;
    int holePercent = 0;
};

class BackwardBoards
{
public:
    struct Made
    {
        std::string text;
        std::vector<std::string> rows; // top row first, cells as codes separated by ';'
        int pulls = 0; // pulls up to the position kept (an upper bound on the pushes, classic)
    };

    static Made Make(const BoardRecipe& recipe)
    {
        BackwardBoards maker(recipe);
        return maker.Build();
    }

private:
    explicit BackwardBoards(const BoardRecipe& recipe)
        : recipe(recipe), width(recipe.width + 2), height(recipe.height + 2),
          state(recipe.seed * 0x9E3779B97F4A7C15ull + 1)
    {
    }

    enum Floor : char
    {
        WALL = '#',
        OPEN = '.',
        ICE = 'I',
        HOLE = 'H'
    };
    static constexpr const char* CRATES = "BLGYR";
    static constexpr const char* SWITCHES = "blgyr";
    static constexpr const char* ARROWS = "^V<>";

    std::uint64_t Next()
    {
        // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Step(int cell, int direction) const
    {
        const int offsets[4] = {-width, width, -1, 1}; // up, down, left, right in rows top down
        return cell + offsets[direction];
    }
    bool Inner(int cell) const
    {
        const int x = cell % width, y = cell / width;
        return x > 0 && y > 0 && x < width - 1 && y < height - 1;
    }

    // Cells reached from `from` over cells `open` lets through.
    template <class Open> std::vector<char> Reach(int from, const Open& open) const
    {
        std::vector<char> seen(floor.size(), 0);
        std::vector<int> queue{from};
        seen[from] = 1;
        for (std::size_t head = 0; head < queue.size(); ++head)
            for (int d = 0; d < 4; ++d)
            {
                const int next = Step(queue[head], d);
                if (Inner(next) && !seen[next] && open(next))
                {
                    seen[next] = 1;
                    queue.push_back(next);
                }
            }
        return seen;
    }

    void StrewWalls()
    {
        floor.assign(static_cast<std::size_t>(width) * height, WALL);
        for (int cell = 0; cell < width * height; ++cell)
            if (Inner(cell) && Below(100) >= recipe.wallPercent)
                floor[cell] = OPEN;
        // Keep the largest room.
        std::vector<char> best;
        long bestSize = -1;
        std::vector<char> counted(floor.size(), 0);
        for (int cell = 0; cell < width * height; ++cell)
        {
            if (floor[cell] != OPEN || counted[cell])
                continue;
            auto room = Reach(cell, [&](int c) { return floor[c] == OPEN; });
            const long size = std::count(room.begin(), room.end(), 1);
            for (std::size_t c = 0; c < room.size(); ++c)
                counted[c] |= room[c];
            if (size > bestSize)
            {
                bestSize = size;
                best = room;
            }
        }
        for (int cell = 0; cell < width * height; ++cell)
            if (floor[cell] == OPEN && !best[cell])
                floor[cell] = WALL;
    }

    std::vector<int> OpenCells() const
    {
        std::vector<int> cells;
        for (int cell = 0; cell < width * height; ++cell)
            if (floor[cell] == OPEN)
                cells.push_back(cell);
        return cells;
    }

    // Floor steps from every cell to its nearest switch, walls only in the way.
    void MeasureGoalDistances(const std::vector<int>& goals)
    {
        goalDistance.assign(floor.size(), -1);
        std::vector<int> queue = goals;
        for (int goal : goals)
            goalDistance[goal] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head)
            for (int d = 0; d < 4; ++d)
            {
                const int next = Step(queue[head], d);
                if (Inner(next) && floor[next] == OPEN && goalDistance[next] < 0)
                {
                    goalDistance[next] = goalDistance[queue[head]] + 1;
                    queue.push_back(next);
                }
            }
    }

    int Spread() const
    {
        int total = 0;
        for (int cell : crates)
            total += goalDistance[cell];
        return total;
    }

    // One pull; false when no crate can be pulled.
    bool Pull()
    {
        auto free = [&](int c) { return floor[c] == OPEN && crateAt[c] < 0; };
        const auto reach = Reach(player, free);
        struct Choice
        {
            int crate, direction;
        };
        std::vector<Choice> choices, away;
        for (std::size_t i = 0; i < crates.size(); ++i)
            for (int d = 0; d < 4; ++d)
            {
                const int stand = Step(crates[i], d), back = Step(stand, d);
                if (!reach[stand] || !Inner(back) || !free(back))
                    continue;
                choices.push_back({static_cast<int>(i), d});
                if (goalDistance[stand] > goalDistance[crates[i]])
                    away.push_back(choices.back());
            }
        if (choices.empty())
            return false;
        // Mostly pull crates away from the switches, and mostly keep pulling the crate pulled last
        // the same way: pulls picked afresh each time mostly undo one another.
        const std::vector<Choice>& pool = !away.empty() && Below(100) < 75 ? away : choices;
        Choice choice = pool[Below(static_cast<int>(pool.size()))];
        for (const Choice& again : pool)
            if (again.crate == lastCrate && again.direction == lastDirection && Below(100) < 70)
                choice = again;
        lastCrate = choice.crate;
        lastDirection = choice.direction;
        int& cell = crates[choice.crate];
        const int stand = Step(cell, choice.direction);
        crateAt[stand] = crateAt[cell];
        crateAt[cell] = -1;
        cell = stand;
        player = Step(stand, choice.direction);
        ++pulls;
        return true;
    }

    // Ice, arrows and holes on floor no crate, switch or player uses.
    void Strew(const std::vector<char>& used)
    {
        for (int cell = 0; cell < width * height; ++cell)
        {
            if (floor[cell] != OPEN || used[cell])
                continue;
            const int roll = Below(100);
            if (roll < recipe.icePercent)
                floor[cell] = ICE;
            else if (roll < recipe.icePercent + recipe.arrowPercent)
                floor[cell] = ARROWS[Below(4)];
            else if (roll < recipe.icePercent + recipe.arrowPercent + recipe.holePercent)
                floor[cell] = HOLE;
        }
    }

    // The switches: strewn over the floor, or the cells nearest one cell for a goal room.
    std::vector<int> PlaceGoals(const std::vector<int>& cells)
    {
        std::vector<int> goals;
        std::vector<char> taken(floor.size(), 0);
        if (recipe.goalRoom)
        {
            const int centre = cells[Below(static_cast<int>(cells.size()))];
            const auto near = Reach(centre, [&](int c) { return floor[c] == OPEN; });
            std::vector<int> queue{centre};
            std::vector<char> seen(floor.size(), 0);
            seen[centre] = 1;
            for (std::size_t head = 0; head < queue.size() && static_cast<int>(goals.size()) < recipe.crates;
                 ++head)
            {
                goals.push_back(queue[head]);
                for (int d = 0; d < 4; ++d)
                {
                    const int next = Step(queue[head], d);
                    if (near[next] && !seen[next])
                    {
                        seen[next] = 1;
                        queue.push_back(next);
                    }
                }
            }
            return goals;
        }
        while (static_cast<int>(goals.size()) < recipe.crates)
        {
            const int cell = cells[Below(static_cast<int>(cells.size()))];
            if (!taken[cell])
            {
                taken[cell] = 1;
                goals.push_back(cell);
            }
        }
        return goals;
    }

    Made Build()
    {
        std::vector<int> cells;
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            StrewWalls();
            cells = OpenCells();
            if (static_cast<int>(cells.size()) >= recipe.crates + 3)
                break;
        }
        crateAt.assign(floor.size(), -1);
        std::vector<char> used(floor.size(), 0);
        std::vector<int> switchColour(floor.size(), -1);
        const std::vector<int> goals = PlaceGoals(cells);
        for (std::size_t i = 0; i < goals.size(); ++i)
        {
            const int colour = static_cast<int>(i) % std::max(1, recipe.colours);
            crateAt[goals[i]] = colour;
            switchColour[goals[i]] = colour;
            used[goals[i]] = 1;
        }
        MeasureGoalDistances(goals);
        // Walk the pulls and keep the position that left the crates farthest from the switches.
        const std::vector<int> solvedAt = crateAt;
        std::vector<int> bestCrates = goals, bestAt = crateAt;
        int bestPlayer = -1, bestSpread = -1, bestPulls = 0;
        for (int walk = 0; walk < std::max(1, recipe.walks); ++walk)
        {
            crates = goals;
            crateAt = solvedAt;
            pulls = 0;
            lastCrate = -1;
            do
                player = cells[Below(static_cast<int>(cells.size()))];
            while (crateAt[player] >= 0);
            for (int i = 0;; ++i)
            {
                if (Spread() > bestSpread)
                {
                    bestSpread = Spread();
                    bestCrates = crates;
                    bestAt = crateAt;
                    bestPlayer = player;
                    bestPulls = pulls;
                }
                if (i == recipe.pulls || !Pull())
                    break;
            }
        }
        crates = bestCrates;
        crateAt = bestAt;
        player = bestPlayer;
        pulls = bestPulls;
        for (int cell : crates)
            used[cell] = 1;
        used[player] = 1;
        Strew(used);

        Made made;
        made.pulls = pulls;
        for (int y = 0; y < height; ++y)
        {
            std::string row;
            for (int x = 0; x < width; ++x)
            {
                const int cell = y * width + x;
                std::string code;
                if (floor[cell] != OPEN)
                    code += floor[cell];
                if (crateAt[cell] >= 0)
                    code += CRATES[crateAt[cell]];
                if (cell == player)
                    code += 'P';
                if (switchColour[cell] >= 0)
                    code += SWITCHES[switchColour[cell]];
                row += (x > 0 ? ";" : "") + code;
            }
            made.rows.push_back(row);
        }
        made.text = LevelFile::Text({.star3 = 1,
                                     .star2 = 2,
                                     .star1 = 3,
                                     .cameraSize = 8,
                                     .startPositionX = 0,
                                     .startPositionY = height - 1,
                                     .rules = recipe.rules},
                                    made.rows);
        return made;
    }

    const BoardRecipe& recipe;
    int width, height;
    std::uint64_t state;
    std::vector<char> floor;
    std::vector<int> crateAt; // colour of the crate on a cell, -1 for none
    std::vector<int> crates;
    int player = -1;
    int pulls = 0;
    int lastCrate = -1, lastDirection = -1;
    std::vector<int> goalDistance;
};
