/*
 * Checks one level text for faults and gathers them as readable messages in a report. The text is
 * parsed for its camera and star values and turned into a board. That board goes through camera,
 * enclosure, crate and threshold checks, and the solver then runs on the same text. The checks
 * append to one shared problem list and do not stop one another, so a single run can report
 * several faults. An exception ends the run but keeps what was already found.
 */
#include "tools/LevelChecker.h"

#include "engine/core/ErrorText.h"
#include "level/BoardArea.h"
#include "level/LevelText.h"
#include "tools/Board.h"

#include <sstream>
#include <stdexcept>

namespace Solver
{

namespace
{

// The precision counts significant digits, not decimals: 12.345 becomes "12.3", and 1234 becomes
// "1.23e+03".
std::string Number(double value)
{
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

// The world rectangle the camera shows inside the level screen's board area.
struct View
{
    double left, right, bottom, top;
};

// Converts the board area's canvas edges to world coordinates, taking the camera position as the
// centre of the canvas.
View BoardView(const TileTool::Data::LevelData& data)
{
    using Area = TileTool::Data::BoardArea;
    // cameraSize is half the world height of the canvas, so a size of 5 spreads 10 world units
    // over CANVAS_HEIGHT. The same scale serves both axes.
    const double unitsPerPixel = 2.0 * data.cameraSize / Area::CANVAS_HEIGHT;
    auto worldX = [&](double canvasX)
    { return data.cameraHorizontal + (canvasX - Area::CANVAS_WIDTH / 2) * unitsPerPixel; };
    // Canvas y grows downwards and world y upwards, hence the swapped subtraction compared with
    // worldX.
    auto worldY = [&](double canvasY)
    { return data.cameraVertical + (Area::CANVAS_HEIGHT / 2 - canvasY) * unitsPerPixel; };
    return {worldX(Area::LEFT), worldX(Area::RIGHT), worldY(Area::BOTTOM), worldY(Area::TOP)};
}

void CheckCamera(const TileTool::Data::LevelData& data, const Board& board,
                 std::vector<std::string>& problems)
{
    // A zero size would collapse the view and make the shares below divide by zero; a negative one
    // would mirror it.
    if (data.cameraSize <= 0)
    {
        problems.push_back("cameraSize must be positive");
        return;
    }
    const View view = BoardView(data);
    const double margin = LevelChecker::SIDE_MARGIN;
    // A cell covers one unit from its own coordinate, so the far edge lies one past the highest
    // index: cells 0 to 7 span 0..8.
    const double boardLeft = board.MinX(), boardRight = board.MaxX() + 1;
    const double boardBottom = board.MinY(), boardTop = board.MaxY() + 1;
    if (boardLeft - view.left < margin || view.right - boardRight < margin ||
        boardBottom - view.bottom < margin || view.top - boardTop < margin)
        problems.push_back("the board spans x " + Number(boardLeft) + ".." + Number(boardRight) + ", y " +
                           Number(boardBottom) + ".." + Number(boardTop) + " but the board area shows x " +
                           Number(view.left) + ".." + Number(view.right) + ", y " + Number(view.bottom) +
                           ".." + Number(view.top) + " (needs a margin of " + Number(margin) + ")");
    const double widthShare = (boardRight - boardLeft) / (view.right - view.left);
    const double heightShare = (boardTop - boardBottom) / (view.top - view.bottom);
    // Both shares must fall short, so a long, narrow board passes once it fills one direction well
    // enough.
    if (widthShare < LevelChecker::FILL_SHARE && heightShare < LevelChecker::FILL_SHARE)
        problems.push_back("the board fills only " + Number(widthShare * 100) +
                           "% of the board area's width and " + Number(heightShare * 100) +
                           "% of its height: zoom in");
}

// Flood fill from the player's start through everything that is not a wall. Crates do not block
// it, and only the first way out is reported.
void CheckEnclosed(const Board& board, std::vector<std::string>& problems)
{
    std::vector<char> seen(board.CellCount(), 0);
    std::vector<int> queue{board.PlayerStart()};
    seen[board.PlayerStart()] = 1;
    // The queue grows during the loop, so it is walked by index; push_back may reallocate and
    // would invalidate iterators.
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            // The result indexes seen at once, so Step must give a valid cell for every cell the
            // fill reaches.
            const int next = board.Step(queue[head], d);
            if (seen[next] || board.At(next).wall)
                continue;
            if (board.At(next).outside)
            {
                problems.push_back("the board is not closed by walls: there is a way out at " +
                                   board.CellName(next));
                return;
            }
            // Marking on entry rather than on removal keeps a cell from being queued twice by
            // different neighbours.
            seen[next] = 1;
            queue.push_back(next);
        }
}

} // namespace

LevelChecker::Report LevelChecker::Check(int level, const std::string& levelText, double maxSeconds)
{
    Report report;
    report.level = level;
    auto& problems = report.problems;
    try
    {
        const auto parsed = TileTool::Data::LevelText::Parse(levelText);
        // Copied before the board is built, so the report still carries the thresholds if a later
        // step throws.
        report.star3 = parsed.data.star3;
        report.star2 = parsed.data.star2;
        report.star1 = parsed.data.star1;
        const Board board = Board::FromText(levelText);
        CheckCamera(parsed.data, board, problems);
        CheckEnclosed(board, problems);
        // The order must match the board's colour indices. A new colour needs a name here too, as
        // a missing entry would be null and cannot initialise the string below.
        const char* colourNames[COLOUR_COUNT] = {"blue", "brown", "green", "grey", "red"};
        for (int colour = 0; colour < COLOUR_COUNT; ++colour)
        {
            const int crates = board.CrateCount(colour), switches = board.SwitchCount(colour);
            const std::string name = colourNames[colour];
            // Classic rules demand equal counts; otherwise spare crates are fine. With 3 crates
            // and 2 switches only a classic level fails, while 2 crates and 3 switches fail either
            // way, with one message.
            if (board.Classic() && crates != switches)
                problems.push_back(
                    "under classic rules every crate needs a switch and every switch a crate, but "
                    "there are " +
                    std::to_string(crates) + " " + name + " crates and " + std::to_string(switches) + " " +
                    name + " switches");
            else if (crates < switches)
                problems.push_back("fewer " + name + " crates than " + name + " switches");
        }
        if (board.SwitchCodeCount() == 0)
            problems.push_back("the level has no switch");
        // The comparison is strict, so 10, 10, 15 is reported as well.
        if (!(report.star3 < report.star2 && report.star2 < report.star1))
            problems.push_back("thresholds must rise: star3 " + std::to_string(report.star3) + ", star2 " +
                               std::to_string(report.star2) + ", star1 " + std::to_string(report.star1));

        // Runs even when problems were found above, so a faulty level can still use up the time
        // limit.
        report.result = Solve(levelText, maxSeconds);
        // Means that the solver returned without throwing, not that a solution exists.
        report.solved = true;
        const auto solvable = report.result.Solvable();
        // Three outcomes: an empty value means the solver gave up, false means the level is proven
        // unwinnable, true means it can be won. pushes is dereferenced only in the last case.
        if (!solvable)
            problems.push_back("the solver gave up after " + Number(report.result.seconds) + " s: its " +
                               (report.result.gaveUp == Result::GaveUp::MEMORY ? "memory" : "time") +
                               " ran out");
        else if (!*solvable)
            problems.push_back("the level cannot be won");
        else
        {
            // star3 must equal the fewest pushes exactly: if 10 is the minimum, both 9 and 11 are
            // reported.
            if (*report.result.pushes != report.star3)
                problems.push_back("star3 is " + std::to_string(report.star3) +
                                   " but the fewest pushes are " + std::to_string(*report.result.pushes));
            if (!report.result.timingSafe)
                problems.push_back(
                    "the solution needs the player to wait for a moving crate where he cannot");
        }
    }
    catch (const std::exception& error)
    {
        // Turns a failure in parsing, board building or solving into an ordinary problem entry, so
        // the caller still gets a report.
        problems.push_back(engine::ErrorText::Of(error));
    }
    return report;
}

} // namespace Solver
