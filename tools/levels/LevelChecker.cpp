#include "tools/levels/LevelChecker.h"

#include "engine/core/ErrorText.h"
#include "level/BoardArea.h"
#include "level/LevelFraming.h"
#include "level/LevelText.h"
#include "level/StarLimits.h"

#include <new>
#include <sstream>
#include <stdexcept>

namespace Solver
{

using TileTool::Data::LevelFraming;
using TileTool::Data::StarLimits;

namespace
{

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

View BoardView(const TileTool::Data::LevelData& data)
{
    using Area = TileTool::Data::BoardArea;
    const double unitsPerPixel = 2.0 * data.cameraSize / Area::CANVAS_HEIGHT;
    auto worldX = [&](double canvasX)
    { return data.cameraHorizontal + (canvasX - Area::CANVAS_WIDTH / 2) * unitsPerPixel; };
    auto worldY = [&](double canvasY)
    { return data.cameraVertical + (Area::CANVAS_HEIGHT / 2 - canvasY) * unitsPerPixel; };
    return {worldX(Area::LEFT), worldX(Area::RIGHT), worldY(Area::BOTTOM), worldY(Area::TOP)};
}

void CheckCamera(const TileTool::Data::LevelData& data, const Board& board,
                 std::vector<std::string>& problems)
{
    if (data.cameraSize <= 0)
    {
        problems.push_back("cameraSize must be positive");
        return;
    }
    const View view = BoardView(data);
    const double margin = LevelChecker::SIDE_MARGIN;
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
    if (widthShare < LevelChecker::FILL_SHARE && heightShare < LevelChecker::FILL_SHARE)
        problems.push_back("the board fills only " + Number(widthShare * 100) +
                           "% of the board area's width and " + Number(heightShare * 100) +
                           "% of its height: zoom in");
    const double cellPixels = LevelFraming::CellPixels(data.cameraSize);
    if (cellPixels < LevelFraming::MIN_CELL_PIXELS)
        problems.push_back("a cell is " + Number(cellPixels) + " pixels across, too small to tap (at least " +
                           Number(LevelFraming::MIN_CELL_PIXELS) + "): make the board smaller");
}

void CheckStarLimits(const LevelChecker::Report& report, int fewestPushes, std::vector<std::string>& problems)
{
    const StarLimits wanted = StarLimits::For(fewestPushes);
    if (report.star3 == fewestPushes && (report.star2 != wanted.star2 || report.star1 != wanted.star1))
        problems.push_back("star2 and star1 must be " + std::to_string(wanted.star2) + " and " +
                           std::to_string(wanted.star1) + " for " + std::to_string(fewestPushes) +
                           " fewest pushes, not " + std::to_string(report.star2) + " and " +
                           std::to_string(report.star1));
}

void CheckFloorsMatter(LevelChecker::Report& report, const std::string& levelText, double maxSeconds)
{
    const int pushes = *report.result.pushes;
    report.floors = LevelScorer::Floors(levelText, maxSeconds);
    for (const auto& floor : *report.floors)
    {
        if (floor.Matters(pushes))
            continue;
        const std::string name = SpecialFloors::Name(floor.kind);
        if (!floor.solvableWithout)
            report.problems.push_back("the solver gave up on the level with plain floor in place of its " +
                                      name + ", so whether that floor matters is unknown");
        else
            report.problems.push_back("with plain floor in place of its " + name + " the level still takes " +
                                      std::to_string(pushes) +
                                      " fewest pushes (every special floor must matter)");
    }
}

} // namespace

std::optional<int> LevelChecker::WayOut(const Board& board)
{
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

LevelChecker::Report LevelChecker::Check(int level, const std::string& levelText, double maxSeconds)
{
    Report report;
    report.level = level;
    auto& problems = report.problems;
    try
    {
        const auto parsed = TileTool::Data::LevelText::Parse(levelText);
        report.star3 = parsed.data.star3;
        report.star2 = parsed.data.star2;
        report.star1 = parsed.data.star1;
        const Board board = Board::FromText(levelText);
        CheckCamera(parsed.data, board, problems);
        if (const auto out = WayOut(board))
            problems.push_back("the board is not closed by walls: there is a way out at " +
                               board.CellName(*out));
        const char* colourNames[COLOUR_COUNT] = {"blue", "brown", "green", "grey", "red"};
        for (int colour = 0; colour < COLOUR_COUNT; ++colour)
        {
            const int crates = board.CrateCount(colour), switches = board.SwitchCount(colour);
            const std::string name = colourNames[colour];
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
        if (!(report.star3 < report.star2 && report.star2 < report.star1))
            problems.push_back("thresholds must rise: star3 " + std::to_string(report.star3) + ", star2 " +
                               std::to_string(report.star2) + ", star1 " + std::to_string(report.star1));

        report.result = Solve(levelText, maxSeconds);
        report.solved = true;
        const auto solvable = report.result.Solvable();
        if (!solvable)
            problems.push_back("the solver gave up after " + Number(report.result.seconds) + " s: its " +
                               (report.result.gaveUp == Result::GaveUp::MEMORY ? "memory" : "time") +
                               " ran out");
        else if (!*solvable)
            problems.push_back("the level cannot be won");
        else
        {
            if (*report.result.pushes != report.star3)
                problems.push_back("star3 is " + std::to_string(report.star3) +
                                   " but the fewest pushes are " + std::to_string(*report.result.pushes));
            CheckStarLimits(report, *report.result.pushes, problems);
            if (!report.result.timingSafe)
                problems.push_back(
                    "the solution needs the player to wait for a moving crate where he cannot");
            if (level >= EVERY_FLOOR_MATTERS_FROM)
                CheckFloorsMatter(report, levelText, maxSeconds);
        }
    }
    // A check this machine had no memory for is no verdict on the level.
    catch (const std::bad_alloc&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        problems.push_back(engine::ErrorText::Of(error));
    }
    return report;
}

} // namespace Solver
