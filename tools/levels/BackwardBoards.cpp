#include "tools/levels/BackwardBoards.h"

#include <algorithm>

namespace Solver
{

namespace
{

constexpr char WALL = '#';
constexpr char OPEN = '.';
constexpr char ICE = 'I';
constexpr char HOLE = 'H';
constexpr const char* CRATES = "BLGYR";
constexpr const char* SWITCHES = "blgyr";
constexpr const char* ARROWS = "^V<>";

} // namespace

BackwardBoards::Made BackwardBoards::Make(const Recipe& recipe)
{
    BackwardBoards maker(recipe);
    return maker.Build();
}

BackwardBoards::BackwardBoards(const Recipe& recipe)
    : recipe(recipe), width(recipe.width + 2), height(recipe.height + 2),
      state(recipe.seed * 0x9E3779B97F4A7C15ull + 1)
{
}

std::uint64_t BackwardBoards::Next()
{
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int BackwardBoards::Below(int n)
{
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

int BackwardBoards::Step(int cell, int direction) const
{
    const int offsets[4] = {-width, width, -1, 1}; // up, down, left, right in rows top down
    return cell + offsets[direction];
}

bool BackwardBoards::Inner(int cell) const
{
    const int x = cell % width, y = cell / width;
    return x > 0 && y > 0 && x < width - 1 && y < height - 1;
}

template <class Open> std::vector<char> BackwardBoards::Reach(int from, const Open& open) const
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

void BackwardBoards::StrewWalls()
{
    floor.assign(static_cast<std::size_t>(width) * height, WALL);
    for (int cell = 0; cell < width * height; ++cell)
        if (Inner(cell) && Below(100) >= recipe.wallPercent)
            floor[cell] = OPEN;
    // Keep the largest room.
    std::vector<char> best, counted(floor.size(), 0);
    long bestSize = -1;
    for (int cell = 0; cell < width * height; ++cell)
    {
        if (floor[cell] != OPEN || counted[cell])
            continue;
        const auto room = Reach(cell, [&](int c) { return floor[c] == OPEN; });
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

std::vector<int> BackwardBoards::OpenCells() const
{
    std::vector<int> cells;
    for (int cell = 0; cell < width * height; ++cell)
        if (floor[cell] == OPEN)
            cells.push_back(cell);
    return cells;
}

std::vector<int> BackwardBoards::PlaceGoals(const std::vector<int>& cells)
{
    std::vector<int> goals;
    if (recipe.goalRoom)
    {
        // The cells nearest one cell, in the order a breadth-first walk meets them.
        const int centre = cells[Below(static_cast<int>(cells.size()))];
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
                if (Inner(next) && floor[next] == OPEN && !seen[next])
                {
                    seen[next] = 1;
                    queue.push_back(next);
                }
            }
        }
        return goals;
    }
    std::vector<char> taken(floor.size(), 0);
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

void BackwardBoards::MeasureGoalDistances(const std::vector<int>& goals)
{
    // Floor steps from every cell to its nearest switch, walls only in the way.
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

int BackwardBoards::Spread() const
{
    int total = 0;
    for (int cell : crates)
        total += goalDistance[cell];
    return total;
}

bool BackwardBoards::Pull()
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
    // Mostly pull crates away from the switches, and mostly keep pulling the crate pulled last the
    // same way: pulls picked afresh each time mostly undo one another.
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

void BackwardBoards::WalkPulls(const std::vector<int>& goals, const std::vector<int>& cells)
{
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
}

void BackwardBoards::Strew(const std::vector<char>& used)
{
    // Ice, arrows and holes on floor no crate, switch or player uses.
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

BackwardBoards::Made BackwardBoards::Write(const std::vector<int>& switchColour) const
{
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
    // The header's ten lines; the rules share the last key's line.
    made.text =
        "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": 8,\n\"cameraHorizontal\": 0,\n"
        "\"cameraVertical\": 0,\n\"startPositionX\": 0,\n\"startPositionY\": " +
        std::to_string(height - 1) + (recipe.rules.empty() ? "" : ", \"rules\": \"" + recipe.rules + "\"") +
        "\n}\n";
    for (const std::string& row : made.rows)
        made.text += row + "\n";
    return made;
}

BackwardBoards::Made BackwardBoards::Build()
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
    WalkPulls(goals, cells);
    for (int cell : crates)
        used[cell] = 1;
    used[player] = 1;
    Strew(used);
    return Write(switchColour);
}

} // namespace Solver
