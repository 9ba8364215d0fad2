#pragma once

#include "tools/levels/LevelScorer.h"
#include "tools/levels/LevelSketch.h"

#include <functional>

namespace Solver
{

// Proposes boards from a designer's sketch: it moves one piece at a time (a crate, a switch, the
// player, or a wall put up inside the room or taken down again: whichever kinds `moves` allows;
// the sketch's own walls stay) and keeps a change when the board stays sound and gets no easier.
// Sound means closed by walls, won by the solver within its limits without timing luck, and
// needing every kind of special floor the sketch has; the best line must also use each kind (a
// crate must slide, ride or sink on it), so the floors stay part of the play rather than
// obstacles only. Harder means more fewest pushes first, then more of the solver's effort;
// `maxNodes` keeps a proposal within what the level checks can afford. The special floors stay
// where the designer laid them: they carry the level's idea, which no search can judge; the polish
// is the designer's.
class LevelDesigner
{
public:
    // The kinds of change a search may make.
    struct Moves
    {
        bool crates = true;
        bool switches = true;
        bool player = true;
        bool walls = true;
    };
    struct Options
    {
        int steps = 100;
        unsigned seed = 1;
        double maxSeconds = 5;
        long maxNodes = 1000000;
        Moves moves;
    };
    struct Proposal
    {
        LevelSketch sketch;
        LevelScorer::Score score;
        int changesKept = 0;
    };

    // Called after each step with the step number and the best proposal so far.
    using Progress = std::function<void(int step, const Proposal& best)>;

    // Throws std::invalid_argument when the sketch itself is not sound (see above).
    static Proposal Improve(const LevelSketch& sketch, const Options& options, const Progress& progress = {});
    // The polish after a search: takes down, one by one, every wall inside the room whose going
    // leaves the board sound with the same fewest pushes, so no wall stays that the puzzle does
    // not need. Throws as Improve does.
    static Proposal Tidy(const LevelSketch& sketch, const Options& options);

    // How hard a sound score is, for comparing proposals: pushes, and a push more for every ten
    // times the solver's effort.
    static double Hardness(const LevelScorer::Score& score);
    // Whether `sketch` is sound; fills `score` when it is.
    static bool Sound(const LevelSketch& sketch, const Options& options, LevelScorer::Score& score);
};

} // namespace Solver
