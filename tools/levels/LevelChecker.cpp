/*
 * Judges one level text and gathers what is wrong with it in a Report, each fault both as words
 * and by kind. Check parses the text, runs the camera, closure, crate and switch checks, and
 * solves the level last; the star limits and special floors are then measured against the fewest
 * pushes found. A fault in one check mostly leaves the others running, so one report can name
 * several. Running out of memory is passed on to the caller, while other exceptions become
 * findings. Prove wraps the same check for a level being made.
 */
#include "tools/levels/LevelChecker.h"

#include "engine/core/ErrorText.h"
#include "level/BoardArea.h"
#include "level/LevelFraming.h"
#include "level/LevelText.h"
#include "level/StarLimits.h"
#include "level/Tiles.h"
#include "tools/solver/Deadline.h"
#include "tools/solver/PushDistances.h"

#include <new>
#include <sstream>
#include <stdexcept>

namespace Solver
{

using TileTool::Data::LevelFraming;
using TileTool::Data::StarLimits;

namespace
{

using Problem = LevelProof::Problem;

// Indexed by colour number, so the order has to match the numbering the board uses for crates and
// switches.
constexpr const char* COLOUR_NAMES[COLOUR_COUNT] = {"blue", "brown", "green", "grey", "red"};

std::string Number(double value)
{
    std::ostringstream text;
    // Three significant digits, not three decimals: 12.345 becomes 12.3.
    text.precision(3);
    text << value;
    return text.str();
}

// The world rectangle the camera shows inside the level screen's board area.
struct View
{
    double left, right, bottom, top;
};

View BoardView(const TileTool::Data::LevelData& data)
{
    using Area = TileTool::Data::BoardArea;
    // cameraSize is half the height of the view: size 5 spreads 10 world units over the canvas
    // height. Canvas y grows downwards and world y upwards, which is why worldY subtracts canvasY.
    const double unitsPerPixel = 2.0 * data.cameraSize / Area::CANVAS_HEIGHT;
    auto worldX = [&](double canvasX)
    { return data.cameraHorizontal + (canvasX - Area::CANVAS_WIDTH / 2) * unitsPerPixel; };
    auto worldY = [&](double canvasY)
    { return data.cameraVertical + (Area::CANVAS_HEIGHT / 2 - canvasY) * unitsPerPixel; };
    return {worldX(Area::LEFT), worldX(Area::RIGHT), worldY(Area::BOTTOM), worldY(Area::TOP)};
}

void CheckCamera(const TileTool::Data::LevelData& data, const Board& board, LevelChecker::Report& report)
{
    // A size of 0 would give a view of no width, and the shares below divide by it. Only the
    // camera check ends here; the caller goes on with the others.
    if (data.cameraSize <= 0)
    {
        report.Add(Problem::Other, "cameraSize must be positive");
        return;
    }
    const View view = BoardView(data);
    const double margin = LevelChecker::SIDE_MARGIN;
    // A cell covers the unit from its coordinate to the next, so cells 0 to 5 span 0 to 6; without
    // the + 1 the last column and row would be left out of the frame.
    const double boardLeft = board.MinX(), boardRight = board.MaxX() + 1;
    const double boardBottom = board.MinY(), boardTop = board.MaxY() + 1;
    if (boardLeft - view.left < margin || view.right - boardRight < margin ||
        boardBottom - view.bottom < margin || view.top - boardTop < margin)
        report.Add(Problem::Other, "the board spans x " + Number(boardLeft) + ".." + Number(boardRight) +
                                       ", y " + Number(boardBottom) + ".." + Number(boardTop) +
                                       " but the board area shows x " + Number(view.left) + ".." +
                                       Number(view.right) + ", y " + Number(view.bottom) + ".." +
                                       Number(view.top) + " (needs a margin of " + Number(margin) + ")");
    const double widthShare = (boardRight - boardLeft) / (view.right - view.left);
    const double heightShare = (boardTop - boardBottom) / (view.top - view.bottom);
    // One direction that fills enough is sufficient: a tall board with shares of 0.3 and 0.8
    // passes, one with 0.5 and 0.5 does not.
    if (widthShare < LevelChecker::FILL_SHARE && heightShare < LevelChecker::FILL_SHARE)
        report.Add(Problem::Other, "the board fills only " + Number(widthShare * 100) +
                                       "% of the board area's width and " + Number(heightShare * 100) +
                                       "% of its height: zoom in");
    const double cellPixels = LevelFraming::CellPixels(data.cameraSize);
    if (cellPixels < LevelFraming::MIN_CELL_PIXELS)
        report.Add(Problem::TooSmallToTap,
                   "a cell is " + Number(cellPixels) + " pixels across, too small to tap (at least " +
                       Number(LevelFraming::MIN_CELL_PIXELS) + "): make the board smaller");
}

void CheckStarLimits(LevelChecker::Report& report, int fewestPushes)
{
    const StarLimits wanted = StarLimits::For(fewestPushes);
    if (report.star3 != fewestPushes)
        report.Add(Problem::Other, "star3 is " + std::to_string(report.star3) +
                                       " but the fewest pushes are " + std::to_string(fewestPushes));
    // The lower limits are judged only once star3 is right, so that a single wrong push count is
    // not reported twice.
    if (report.star3 == fewestPushes && (report.star2 != wanted.star2 || report.star1 != wanted.star1))
        report.Add(Problem::Other, "star2 and star1 must be " + std::to_string(wanted.star2) + " and " +
                                       std::to_string(wanted.star1) + " for " + std::to_string(fewestPushes) +
                                       " fewest pushes, not " + std::to_string(report.star2) + " and " +
                                       std::to_string(report.star1));
}

void CheckFloorsMatter(LevelChecker::Report& report, const std::string& levelText, double maxSeconds)
{
    // Needs a solved level: CheckSolution gets here only after the solver has found a solution, so
    // pushes holds a value.
    const int pushes = *report.result.pushes;
    report.floors = LevelScorer::Floors(levelText, maxSeconds);
    for (const auto& floor : *report.floors)
    {
        if (floor.Matters(pushes))
            continue;
        const std::string name = SpecialFloors::Name(floor.kind);
        // This asks whether there is an answer at all, not whether it is no: an empty optional
        // means the search without this floor gave up. The two cases get different words, since an
        // unknown result does not show that the floor is useless.
        if (!floor.solvableWithout)
            report.Add(Problem::Other, "the solver gave up on the level with plain floor in place of its " +
                                           name + ", so whether that floor matters is unknown");
        else
            report.Add(Problem::Other, "with plain floor in place of its " + name +
                                           " the level still takes " + std::to_string(pushes) +
                                           " fewest pushes (every special floor must matter)");
    }
}

} // namespace

std::optional<int> LevelChecker::WayOut(const Board& board)
{
    // A breadth-first walk stopped by walls alone; crates, ice, arrows and holes do not close a
    // board. No outside cell is queued, as the first one met ends the walk, and that one is among
    // the nearest to the start in steps.
    std::vector<char> seen(board.CellCount(), 0);
    std::vector<int> queue{board.PlayerStart()};
    seen[board.PlayerStart()] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const int next = board.Step(queue[head], d);
            if (seen[next] || board.At(next).wall)
                continue;
            if (board.At(next).outside)
                return next;
            seen[next] = 1;
            queue.push_back(next);
        }
    return std::nullopt;
}

namespace
{

bool HasPlayer(const TileTool::Data::ParsedLevel& level)
{
    for (const auto& row : level.rows)
        for (const std::string& codes : row)
            if (codes.find(TileTool::Data::Tiles::PLAYER) != std::string::npos)
                return true;
    return false;
}

// Crates and switches of each colour: as many crates as switches under classic rules, a crate for
// every switch under ours; and enough of the crates on cells from which a switch can be reached
// (every crate under classic rules, where each must end on one).
void CheckCrates(const Board& board, const Deadline& deadline, LevelChecker::Report& report)
{
    // Worked out once for all colours. The deadline can cut this short, and Complete() then tells
    // that the distances are not to be relied on.
    const PushDistances distances(board, deadline);
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
    {
        const int crates = board.CrateCount(colour), switches = board.SwitchCount(colour);
        const std::string name = COLOUR_NAMES[colour];
        if (board.Classic() && crates != switches)
            report.Add(
                Problem::CratesAndSwitches,
                "under classic rules every crate needs a switch and every switch a crate, but there are " +
                    std::to_string(crates) + " " + name + " crates and " + std::to_string(switches) + " " +
                    name + " switches",
                colour);
        else if (crates < switches)
            report.Add(Problem::CratesAndSwitches, "fewer " + name + " crates than " + name + " switches",
                       colour);
        // With too few crates the fault is already reported, and without a switch there is nothing
        // to reach. Unfinished distances could make a live cell look dead, so they give no
        // verdict.
        if (crates < switches || switches == 0 || !distances.Complete())
            continue;
        int live = 0;
        std::string deadCell;
        for (const Board::CrateStart& crate : board.Crates())
            if (crate.colour == colour)
            {
                if (distances.IsLiveCell(crate.cell, colour))
                    ++live;
                else if (deadCell.empty())
                    deadCell = board.CellName(crate.cell);
            }
        // Three crates for two switches need two live ones under our own rules, so one dead crate
        // is allowed; three for three under classic rules need all three. Crates are at least as
        // many as the number needed here, so a shortfall means a dead crate was found and deadCell
        // has a name.
        if (live < (board.Classic() ? crates : switches))
            report.Add(Problem::DeadCrate,
                       "the " + name + " crate at " + deadCell + " can never be pushed onto a " + name +
                           " switch, and " + (board.Classic() ? "every crate" : "it") + " is needed",
                       colour);
    }
}

void CheckSolution(int level, const std::string& levelText, const SearchLimits& limits,
                   LevelChecker::StarRule stars, LevelChecker::Report& report)
{
    report.result = Solve(levelText, limits);
    // Set only after Solve has returned: if it throws, solved stays false, and the search for near
    // copies leaves the level out.
    report.solved = true;
    const auto solvable = report.result.Solvable();
    // Three outcomes: empty when the search gave up, false when the level is proved unwinnable,
    // true when it was solved. Only the last goes on to the stars and floors, which need the push
    // count.
    if (!solvable)
    {
        const bool memory = report.result.gaveUp == Result::GaveUp::MEMORY;
        report.Add(memory ? Problem::TooMuchMemory : Problem::TooLongToProve,
                   "the solver gave up after " + Number(report.result.seconds) + " s: its " +
                       (memory ? "memory" : "time") + " ran out");
        return;
    }
    if (!*solvable)
    {
        report.Add(Problem::Unsolvable, "the level cannot be won");
        return;
    }
    const int pushes = *report.result.pushes;
    if (stars == LevelChecker::StarRule::FromFewestPushes)
    {
        // The limits read from the text are replaced, so a level being made cannot fail on its
        // star limits.
        const StarLimits limitsOfStars = StarLimits::For(pushes);
        report.star3 = limitsOfStars.star3;
        report.star2 = limitsOfStars.star2;
        report.star1 = limitsOfStars.star1;
    }
    else
        CheckStarLimits(report, pushes);
    if (!report.result.timingSafe)
        report.Add(Problem::NeedsTiming,
                   "the solution needs the player to wait for a moving crate where he cannot");
    // Number 0, used for shared levels and levels being made, lies below the threshold, so the
    // extra solving for the floors is skipped for them.
    if (level >= LevelChecker::EVERY_FLOOR_MATTERS_FROM)
        CheckFloorsMatter(report, levelText, limits.maxSeconds);
}

} // namespace

void LevelChecker::Report::Add(LevelProof::Problem problem, const std::string& words, int colour)
{
    problems.push_back(words);
    findings.push_back({problem, colour, words});
}

LevelChecker::Report LevelChecker::Check(int level, const std::string& levelText, double maxSeconds)
{
    return Check(level, levelText, SearchLimits{.maxSeconds = maxSeconds}, StarRule::Checked);
}

LevelChecker::Report LevelChecker::Check(int level, const std::string& levelText, const SearchLimits& limits,
                                         StarRule stars)
{
    // Declared outside the try, so that findings gathered before an exception are still returned.
    Report report;
    report.level = level;
    try
    {
        const auto parsed = TileTool::Data::LevelText::Parse(levelText);
        // Has to come before the board checks, which walk from the player's start.
        if (!HasPlayer(parsed))
        {
            report.Add(Problem::NoPlayer, "the level has no player start");
            return report;
        }
        report.star3 = parsed.data.star3;
        report.star2 = parsed.data.star2;
        report.star1 = parsed.data.star1;
        const Board board = Board::FromText(levelText);
        CheckCamera(parsed.data, board, report);
        if (const auto out = WayOut(board))
            report.Add(Problem::OpenBoard,
                       "the board is not closed by walls: there is a way out at " + board.CellName(*out));
        // The distances get a deadline of the full maxSeconds, and the solver is handed the same
        // limits again afterwards, so a whole check can take longer than maxSeconds.
        CheckCrates(board, Deadline(limits.maxSeconds, limits.stop), report);
        if (board.SwitchCodeCount() == 0)
            report.Add(Problem::NoSwitch, "the level has no switch");
        // Equal limits fail too: 10, 15, 20 passes and 10, 10, 20 does not. Limits about to be
        // taken from the fewest pushes are not looked at.
        if (stars == StarRule::Checked && !(report.star3 < report.star2 && report.star2 < report.star1))
            report.Add(Problem::Other, "thresholds must rise: star3 " + std::to_string(report.star3) +
                                           ", star2 " + std::to_string(report.star2) + ", star1 " +
                                           std::to_string(report.star1));
        CheckSolution(level, levelText, limits, stars, report);
    }
    // A check this machine had no memory for is no verdict on the level.
    catch (const std::bad_alloc&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        report.Add(Problem::Other, engine::ErrorText::Of(error));
    }
    return report;
}

LevelProof LevelChecker::Prove(const std::string& levelText, const SearchLimits& limits)
{
    const Report report = Check(0, levelText, limits, StarRule::FromFewestPushes);
    LevelProof proof;
    proof.solvable = report.result.Solvable();
    // Without a solution, proof.pushes keeps its default, and the star limits below are those read
    // from the text, or 0 if reading did not get that far. solvable tells whether they can be
    // used.
    if (report.result.pushes)
        proof.pushes = *report.result.pushes;
    proof.stars = {.threeStars = report.star3, .twoStars = report.star2, .oneStar = report.star1};
    proof.findings = report.findings;
    return proof;
}

} // namespace Solver
