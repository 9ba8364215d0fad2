#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Solver
{

// Level texts made by playing backwards from a solved position, for the solver's tests and
// benchmarks: crates start on their switches and the player pulls them away at random, so under
// classic rules every board made is solvable in at most as many pushes as it had pulls. Walls are
// strewn at random, or the floor is first split into rooms by walls with doors (as classic levels
// are built: rooms, corridors and doorways one cell wide), and only the largest room is kept; ice,
// arrows and holes may be strewn on the floor left over (boards for our own rules, which may then
// be unsolvable). The same recipe always makes the same board: the generator is a fixed one, with
// no library distribution.
class BackwardBoards
{
public:
    struct Recipe
    {
        int width = 6; // floor area inside the outer walls
        int height = 6;
        int crates = 2;
        int wallPercent = 15;
        int roomSize = 0; // rooms split down to about this many cells across; 0 for none
        int pulls = 30;
        std::uint64_t seed = 1;
        int walks = 1;                 // walks of pulls, each from the solved position; the best is kept
        bool carry = false;            // each crate in turn pulled a long way, not pulls at random
        bool goalRoom = false;         // switches side by side around one cell, not strewn
        std::string rules = "classic"; // the header's "rules", or "" for none (our own)
        int colours = 1;               // crate colours, taken in the order B L G Y R
        int icePercent = 0;            // of the free floor left, turned to ice, arrows or holes
        int arrowPercent = 0;
        int holePercent = 0;
    };
    struct Made
    {
        std::string text;              // the level in the single-file form
        std::vector<std::string> rows; // top row first, cells as codes separated by ';'
        int pulls = 0; // pulls up to the position kept (an upper bound on the pushes, classic)
    };

    static Made Make(const Recipe& recipe);

private:
    explicit BackwardBoards(const Recipe& recipe);

    std::uint64_t Next();
    int Below(int n);
    int Step(int cell, int direction) const;
    bool Inner(int cell) const;
    // Cells reached from `from` over the cells `open` lets through.
    template <class Open> std::vector<char> Reach(int from, const Open& open) const;

    void StrewWalls();
    // Splits the inner rectangle from (x0, y0) to (x1, y1) by a wall with a door or two, and its
    // halves again, until a part is no wider and no taller than roomSize.
    void SplitRooms(int x0, int y0, int x1, int y1);
    std::vector<int> OpenCells() const;
    // Floor cells a walk from `cell` reaches that lie at most three rows and columns together
    // from it.
    int Openness(int cell) const;
    std::vector<int> PlaceGoals(const std::vector<int>& cells);
    void MeasureGoalDistances(const std::vector<int>& goals);
    int Spread() const;
    bool Pull();
    // Where the crate on `from` can be pulled to, the other crates standing still: each cell with
    // the player's place after the last pull, and the way it was reached from (the first is `from`).
    struct Carried
    {
        int crate, player, parent;
    };
    std::vector<Carried> CarryWays(int from) const;
    // Pulls crate `index` along the fewest pulls to a cell drawn from those at least half as far
    // from the switches as the farthest it can reach; it stays where it cannot move.
    void Carry(int index);
    void CarryAll();
    void WalkPulls(const std::vector<int>& goals, const std::vector<int>& cells);
    void Strew(const std::vector<char>& used);
    Made Write(const std::vector<int>& switchColour) const;
    Made Build();

    const Recipe& recipe;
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

} // namespace Solver
