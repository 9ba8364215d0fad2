/*
 * Makes random levels backwards: it puts a crate on every switch and then pulls the crates away.
 * Build runs the stages in order: walls, switches, distances to the switches, pulls, special
 * floor, text. The stages share `floor`, one character per cell, and `crateAt`, which holds the
 * colour of the crate on a cell or -1. Every random choice draws from the one `state` seeded by
 * the recipe, so adding, dropping or reordering a draw changes the boards that existing seeds
 * give.
 */
#include "tools/levels/BackwardBoards.h"

#include <algorithm>
#include <cstdlib>

namespace Solver
{

namespace
{

constexpr char WALL = '#';
constexpr char OPEN = '.';
constexpr char ICE = 'I';
constexpr char HOLE = 'H';
// CRATES and SWITCHES are indexed by the same colour number, so their orders must match: colour 2
// is G for a crate and g for its switch.
constexpr const char* CRATES = "BLGYR";
constexpr const char* SWITCHES = "blgyr";
constexpr const char* ARROWS = "^V<>";

} // namespace

BackwardBoards::Made BackwardBoards::Make(const Recipe& recipe)
{
    BackwardBoards maker(recipe);
    return maker.Build();
}

// The two extra columns and rows are a border of wall: a recipe of 8 by 6 gives a grid of 10 by 8.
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

// Gives 0 to n - 1. The caller must pass a positive n, since the remainder by zero is undefined.
int BackwardBoards::Below(int n)
{
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

// Does no bounds check. From an inner cell the border keeps every single step on the grid; a
// second step is sure to stay on it only if the first also landed on an inner cell.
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

// Flood fill that marks the cells reachable from `from`. The start is marked without asking
// `open`, so it counts as reached even if it is blocked; the other cells must be inner and pass
// the test.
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

void BackwardBoards::SplitRooms(int x0, int y0, int x1, int y1)
{
    const int across = x1 - x0 + 1, down = y1 - y0 + 1;
    // A wall leaves a room of at least two cells on each side of it.
    const bool splitAcross = across > recipe.roomSize && across >= 5;
    const bool splitDown = down > recipe.roomSize && down >= 5;
    if (!splitAcross && !splitDown)
        return;
    // The longer side is split when both may be, and a draw settles a tie.
    const bool vertical = splitAcross && (!splitDown || across > down || (across == down && Below(2) == 0));
    const int from = vertical ? x0 : y0, to = vertical ? x1 : y1;
    const int lineFrom = vertical ? y0 : x0, lineTo = vertical ? y1 : x1;
    // Keeps two cells clear at either end. For cells 1 to 5 the only choice is 3, leaving 1-2 and
    // 4-5; for cells 1 to 8 the wall falls on 3 to 6.
    const int at = from + 2 + Below(to - from - 3);
    auto cellAt = [&](int along, int line) { return vertical ? line * width + along : along * width + line; };
    for (int line = lineFrom; line <= lineTo; ++line)
        floor[cellAt(at, line)] = WALL;
    // One door, and a second now and then: rooms joined in a ring as well as in a tree.
    const int doors = Below(3) == 0 ? 2 : 1;
    // Both draws may hit the same cell, which leaves a single door.
    for (int door = 0; door < doors; ++door)
        floor[cellAt(at, lineFrom + Below(lineTo - lineFrom + 1))] = OPEN;
    if (vertical)
    {
        SplitRooms(x0, y0, at - 1, y1);
        SplitRooms(at + 1, y0, x1, y1);
    }
    else
    {
        SplitRooms(x0, y0, x1, at - 1);
        SplitRooms(x0, at + 1, x1, y1);
    }
}

void BackwardBoards::StrewWalls()
{
    floor.assign(static_cast<std::size_t>(width) * height, WALL);
    for (int cell = 0; cell < width * height; ++cell)
        if (Inner(cell))
            floor[cell] = OPEN;
    if (recipe.roomSize > 0)
        SplitRooms(1, 1, width - 2, height - 2);
    // A cell is drawn for only where the floor is open, so boards without rooms are as they were.
    for (int cell = 0; cell < width * height; ++cell)
        if (floor[cell] == OPEN && Below(100) < recipe.wallPercent)
            floor[cell] = WALL;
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
    // With the other parts walled up, any open cell can be reached from any other while no crates
    // stand in the way. PlaceGoals and the random choice of the player's cell can therefore draw
    // from all open cells.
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

// Counts the open cells at most three steps away by rows and columns, the cell itself included, so
// wide open floor gives 1 + 4 + 8 + 12 = 25. A cell behind a wall still counts if some way round
// leads to it, however long.
int BackwardBoards::Openness(int cell) const
{
    const auto near = Reach(cell, [&](int c) { return floor[c] == OPEN; });
    const int x = cell % width, y = cell / width;
    int open = 0;
    for (int c = 0; c < width * height; ++c)
        if (near[c] && std::abs(c % width - x) + std::abs(c / width - y) <= 3)
            ++open;
    return open;
}

std::vector<int> BackwardBoards::PlaceGoals(const std::vector<int>& cells)
{
    std::vector<int> goals;
    if (recipe.goalRoom)
    {
        // The cells nearest one cell, in the order a breadth-first walk meets them. Among rooms,
        // the centre is the most open of a few cells drawn, so that the crates have floor to be
        // pulled out over: a room filled to its walls could not be emptied by pulls.
        int centre = cells[Below(static_cast<int>(cells.size()))];
        for (int draw = 1; recipe.roomSize > 0 && draw < 12; ++draw)
        {
            const int other = cells[Below(static_cast<int>(cells.size()))];
            if (Openness(other) > Openness(centre))
                centre = other;
        }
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

// All switches start in the queue at distance 0, so the first visit to a cell comes from its
// nearest switch. Crates are ignored, which keeps the distances valid however the crates move
// later.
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

// The score WalkPulls tries to raise: crates 3 and 5 steps from their nearest switches give 8, and
// the solved board gives 0.
int BackwardBoards::Spread() const
{
    int total = 0;
    for (int cell : crates)
        total += goalDistance[cell];
    return total;
}

// Undoes one push: the player stands beside a crate, steps back, and the crate follows. On a grid
// 10 wide, pulling the crate at 23 to the right needs the player at 24 and cell 25 free; the crate
// ends on 24 and the player on 25. Returns false when no crate can be pulled.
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
    // At most one choice in the pool matches both the crate and the direction, so this makes one
    // extra draw at most.
    for (const Choice& again : pool)
        if (again.crate == lastCrate && again.direction == lastDirection && Below(100) < 70)
            choice = again;
    lastCrate = choice.crate;
    lastDirection = choice.direction;
    // A reference into `crates`: crateAt has to be updated through the old cell before the
    // reference is overwritten.
    int& cell = crates[choice.crate];
    const int stand = Step(cell, choice.direction);
    crateAt[stand] = crateAt[cell];
    crateAt[cell] = -1;
    cell = stand;
    player = Step(stand, choice.direction);
    ++pulls;
    return true;
}

// Lists every crate cell and player room reachable by pulling this one crate while the others stay
// put. Entry 0 is the start, and `parent` leads back to it by a shortest chain of pulls. The crate
// must already be lifted out of crateAt, as Carry does, or its old cell would count as occupied.
std::vector<BackwardBoards::Carried> BackwardBoards::CarryWays(int from) const
{
    auto freeBeside = [&](int crate)
    { return [this, crate](int c) { return c != crate && floor[c] == OPEN && crateAt[c] < 0; }; };
    auto roomOf = [&](int crate, int at)
    {
        const auto room = Reach(at, freeBeside(crate));
        // The lowest cell reached names the room, so any two places the player can walk between
        // give the same name.
        return static_cast<int>(std::find(room.begin(), room.end(), 1) - room.begin());
    };
    // Breadth-first over the crate's cell and the player's room beside it, named by its first cell.
    const int cells = width * height;
    std::vector<Carried> ways{{from, player, -1}};
    std::vector<char> seen(static_cast<std::size_t>(cells) * cells, 0);
    seen[static_cast<std::size_t>(from) * cells + roomOf(from, player)] = 1;
    for (std::size_t head = 0; head < ways.size(); ++head)
    {
        // A copy, because the push_back below may move the storage of `ways`.
        const Carried here = ways[head];
        const auto reach = Reach(here.player, freeBeside(here.crate));
        for (int d = 0; d < 4; ++d)
        {
            const int stand = Step(here.crate, d), back = Step(stand, d);
            if (!reach[stand] || !Inner(back) || !freeBeside(here.crate)(back))
                continue;
            // Cell and room make one unique number: with 80 cells, crate cell 24 and room 11 give
            // 24 * 80 + 11 = 1931.
            const std::size_t key = static_cast<std::size_t>(stand) * cells + roomOf(stand, back);
            if (seen[key])
                continue;
            seen[key] = 1;
            ways.push_back({stand, back, static_cast<int>(head)});
        }
    }
    return ways;
}

void BackwardBoards::Carry(int index)
{
    const int from = crates[index], colour = crateAt[from];
    crateAt[from] = -1;
    const std::vector<Carried> ways = CarryWays(from);
    int farthest = 0;
    for (const Carried& way : ways)
        farthest = std::max(farthest, goalDistance[way.crate]);
    std::vector<int> far;
    // Skips entry 0, which is staying put, and keeps the ways that end at least half as far out as
    // the farthest. If the farthest is 7, a distance of 4 qualifies and 3 does not.
    for (std::size_t i = 1; i < ways.size(); ++i)
        if (goalDistance[ways[i].crate] * 2 >= farthest)
            far.push_back(static_cast<int>(i));
    // With no candidates the crate goes back where it was, the player stays and no pulls are
    // added.
    int at = far.empty() ? 0 : far[Below(static_cast<int>(far.size()))];
    crateAt[ways[at].crate] = colour;
    crates[index] = ways[at].crate;
    player = ways[at].player;
    // The pulls made are the links back to the entry without a parent.
    for (; ways[at].parent >= 0; at = ways[at].parent)
        ++pulls;
}

void BackwardBoards::CarryAll()
{
    // A crate deep in a full room moves only once the crates before it have gone: a few passes,
    // each in an order of its own.
    std::vector<int> order(crates.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    for (int pass = 0; pass < 3; ++pass)
    {
        // A Fisher-Yates shuffle, which gives each pass a fresh order.
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[Below(static_cast<int>(i))]);
        for (int index : order)
            Carry(index);
    }
}

void BackwardBoards::WalkPulls(const std::vector<int>& goals, const std::vector<int>& cells)
{
    // Walk the pulls and keep the position that left the crates farthest from the switches.
    const std::vector<int> solvedAt = crateAt;
    std::vector<int> bestCrates = goals, bestAt = crateAt;
    // A spread is never negative, so the first position looked at beats -1 and puts a real cell in
    // bestPlayer.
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
        if (recipe.carry)
            CarryAll();
        // The position is scored before each pull, so the one left by CarryAll counts, and so does
        // the one after the last pull: a limit of 5 pulls gives up to 6 scores.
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
        // One roll is held against stacked percentages. With ice 10, arrows 5 and holes 3, rolls 0
        // to 9 give ice, 10 to 14 an arrow, 15 to 17 a hole, and the rest stay plain floor.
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
            // A cell's code lists terrain, crate, player and switch in that order. Plain empty
            // floor is an empty string between semicolons, a crate of colour 0 on a switch of
            // colour 1 is Bl, and the player on that switch is Pl.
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
        // Asks for at least three open cells beyond those the crates fill, and draws new walls
        // when there are fewer.
        if (static_cast<int>(cells.size()) >= recipe.crates + 3)
            break;
    }
    crateAt.assign(floor.size(), -1);
    std::vector<char> used(floor.size(), 0);
    std::vector<int> switchColour(floor.size(), -1);
    const std::vector<int> goals = PlaceGoals(cells);
    for (std::size_t i = 0; i < goals.size(); ++i)
    {
        // Colours are dealt in turn: five crates in two colours get 0, 1, 0, 1, 0. The max keeps a
        // recipe with no colours from dividing by zero.
        const int colour = static_cast<int>(i) % std::max(1, recipe.colours);
        crateAt[goals[i]] = colour;
        switchColour[goals[i]] = colour;
        used[goals[i]] = 1;
    }
    // Has to come before WalkPulls, which scores and chooses pulls by these distances.
    MeasureGoalDistances(goals);
    WalkPulls(goals, cells);
    // The switches were marked above; the final cells of the crates and the player are known only
    // after WalkPulls. Strew must see them all, or it could put a hole or an arrow under a piece.
    for (int cell : crates)
        used[cell] = 1;
    used[player] = 1;
    Strew(used);
    return Write(switchColour);
}

} // namespace Solver
