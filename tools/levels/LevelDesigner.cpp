/*
 * Searches for harder variants of a board by random hill climbing, and strips walls from a
 * finished one. Improve changes a copy of the best board so far through the Mutator, has Sound
 * solve and rate the copy, and adopts it when Hardness has not dropped. Tidy makes one
 * deterministic pass over the inner walls, again with Sound as the judge. Both score the starting
 * board first and throw if it fails, so each later comparison is made against a sound score.
 */
#include "tools/levels/LevelDesigner.h"

#include "tools/levels/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace Solver
{

namespace
{

// Crates and switches share letters and differ only in case, so a cell's text can hold both: a
// crate L moved onto a switch l gives "lL".
constexpr const char* CRATE_CODES = "LBGYR";
constexpr const char* SWITCH_CODES = "lbgyr";
constexpr char WALL = '#';
constexpr const char* UNSOUND =
    "the sketch is not sound: it must be closed by walls, won by the solver within "
    "its limits without timing luck, and need and use every special floor it has";

bool Holds(const std::string& cell, const char* codes)
{
    return cell.find_first_of(codes) != std::string::npos;
}

// A cell that takes a piece: inside the frame, no wall, hole, arrow, crate or player.
bool TakesPiece(const std::string& cell)
{
    return !Holds(cell, "#H^V<>P") && !Holds(cell, CRATE_CODES);
}

struct Place
{
    int column;
    int row;
};

// Makes one random change at a time to its public `sketch`, which the caller resets before each
// try. The generator is seeded once and runs on across steps, so the order of its draws decides
// every later change.
class Mutator
{
public:
    Mutator(const LevelSketch& sketch, unsigned seed, const LevelDesigner::Moves& moves)
        : sketch(sketch), original(sketch), random(seed)
    {
        if (moves.crates)
            kinds.push_back(Kind::Crate);
        if (moves.switches)
            kinds.push_back(Kind::Switch);
        if (moves.player)
            kinds.push_back(Kind::Player);
        if (moves.walls)
            kinds.push_back(Kind::Wall);
    }

    // One random change; false when the chosen kind of change found nothing to change.
    bool Change()
    {
        // With every kind switched off, the modulo below would divide by zero.
        if (kinds.empty())
            return false;
        switch (kinds[random() % kinds.size()])
        {
        case Kind::Crate:
            return MovePiece(CRATE_CODES, [](const std::string& cell) { return TakesPiece(cell); });
        case Kind::Switch:
            return MovePiece(SWITCH_CODES, [](const std::string& cell)
                             { return TakesPiece(cell) && !Holds(cell, SWITCH_CODES); });
        case Kind::Player:
            return MovePiece("P",
                             [](const std::string& cell) { return TakesPiece(cell) && !Holds(cell, "I"); });
        case Kind::Wall:
            break;
        }
        return ToggleWall();
    }

    LevelSketch sketch;

private:
    // Inner cells: off the sketch's outer rows and columns, which hold the frame of walls.
    std::vector<Place> InnerCells(const std::function<bool(const std::string&)>& wanted) const
    {
        std::vector<Place> found;
        // The bounds skip the first and last row and column, so a sketch under three cells high or
        // wide yields no places.
        for (int row = 1; row + 1 < sketch.Height(); ++row)
            for (int column = 1; column + 1 < sketch.Width(); ++column)
                if (wanted(sketch.At(column, row)))
                    found.push_back({column, row});
        return found;
    }

    // Moves one piece, chosen by cell: a random inner cell holding one of `codes` gives up its
    // first match, and a random allowed cell receives it. On a false return the piece may already
    // be gone from `sketch`, so the caller must discard it.
    template <typename Allowed> bool MovePiece(const char* codes, Allowed allowed)
    {
        const auto from = InnerCells([&](const std::string& cell) { return Holds(cell, codes); });
        if (from.empty())
            return false;
        const Place source = from[random() % from.size()];
        std::string cell = sketch.At(source.column, source.row);
        const auto at = cell.find_first_of(codes);
        const char piece = cell[at];
        // The piece is lifted before targets are listed, so its old cell is judged without it and
        // may be drawn again, leaving the board as it was.
        cell.erase(at, 1);
        sketch.Set(source.column, source.row, cell);
        const auto to = InnerCells(allowed);
        if (to.empty())
            return false;
        const Place target = to[random() % to.size()];
        sketch.Set(target.column, target.row, sketch.At(target.column, target.row) + piece);
        return true;
    }

    // Puts a wall up on an empty cell, or takes down one the search put up: the sketch's own walls
    // shape its idea and stay.
    bool ToggleWall()
    {
        std::vector<Place> cells;
        // Walls are compared with `original`, not the current board: a cell that first held a
        // crate can gain a wall once the crate has left, and lose it later.
        for (const Place& place :
             InnerCells([](const std::string& cell) { return cell.empty() || cell == "#"; }))
            if (original.At(place.column, place.row) != std::string(1, WALL))
                cells.push_back(place);
        if (cells.empty())
            return false;
        const Place place = cells[random() % cells.size()];
        sketch.Set(place.column, place.row,
                   sketch.At(place.column, place.row).empty() ? std::string(1, WALL) : "");
        return true;
    }

    enum class Kind
    {
        Crate,
        Switch,
        Player,
        Wall
    };
    const LevelSketch original;
    std::mt19937 random;
    std::vector<Kind> kinds;
};

} // namespace

double LevelDesigner::Hardness(const LevelScorer::Score& score)
{
    // Twenty pushes with 1000 nodes score 23, the same as 22 pushes with 10 nodes. The floor of
    // one node keeps the logarithm from going to minus infinity.
    const int pushes = score.result.pushes.value_or(0);
    return pushes + std::log10(static_cast<double>(std::max(1L, score.result.nodes)));
}

bool LevelDesigner::Sound(const LevelSketch& sketch, const Options& options, LevelScorer::Score& score)
{
    try
    {
        // Text that cannot be parsed or rated throws, and the catch below turns that into "not
        // sound", so one bad change doesn't end a search. The way out is tested first because it
        // spares the solve.
        const std::string text = sketch.ToText(1);
        if (LevelChecker::WayOut(Board::FromText(text)))
            return false;
        score = LevelScorer::Rate(text, options.maxSeconds);
    }
    catch (const std::exception&)
    {
        return false;
    }
    // A floor kind missing from the board passes; one that is present must be used at least once
    // by the rated solution.
    const bool everyFloorUsed =
        std::all_of(score.floors.begin(), score.floors.end(),
                    [](const LevelScorer::Floor& floor) { return !floor.present || floor.uses > 0; });
    // `score` is already overwritten by now even if these tests fail, so callers comparing boards
    // pass a scratch score and copy it only on success.
    return score.result.pushes && score.result.timingSafe && score.result.nodes <= options.maxNodes &&
           score.EveryFloorMatters() && everyFloorUsed;
}

LevelDesigner::Proposal LevelDesigner::Improve(const LevelSketch& sketch, const Options& options,
                                               const Progress& progress)
{
    Proposal best{sketch, {}, 0};
    if (!Sound(sketch, options, best.score))
        throw std::invalid_argument(UNSOUND);
    Mutator mutator(sketch, options.seed, options.moves);
    for (int step = 1; step <= options.steps; ++step)
    {
        // Starting again from the best board drops a rejected change, or one left half done.
        mutator.sketch = best.sketch;
        LevelScorer::Score score;
        // Sideways changes are kept too, so the search can walk across a plateau of equal boards.
        if (mutator.Change() && Sound(mutator.sketch, options, score) &&
            Hardness(score) >= Hardness(best.score))
        {
            best.sketch = mutator.sketch;
            best.score = score;
            ++best.changesKept;
        }
        if (progress)
            progress(step, best);
    }
    return best;
}

LevelDesigner::Proposal LevelDesigner::Tidy(const LevelSketch& sketch, const Options& options)
{
    Proposal tidy{sketch, {}, 0};
    if (!Sound(sketch, options, tidy.score))
        throw std::invalid_argument(UNSOUND);
    for (int row = 1; row + 1 < sketch.Height(); ++row)
        for (int column = 1; column + 1 < sketch.Width(); ++column)
        {
            // Reads the board as opened so far, so each wall is judged with the earlier removals
            // in place. Unlike the search, this also takes down the sketch's own inner walls.
            if (tidy.sketch.At(column, row) != std::string(1, WALL))
                continue;
            LevelSketch opened = tidy.sketch;
            opened.Set(column, row, "");
            LevelScorer::Score score;
            // The push count must be equal, not merely no lower: if opening a wall turns 30 pushes
            // into 28 or 32, the wall stays.
            if (Sound(opened, options, score) && score.result.pushes == tidy.score.result.pushes)
            {
                tidy.sketch = opened;
                tidy.score = score;
                ++tidy.changesKept;
            }
        }
    return tidy;
}

} // namespace Solver
