#include "tools/LevelChecker.h"

#include "level/LevelText.h"
#include "tools/Board.h"

#include <sstream>
#include <stdexcept>

namespace Solver
{

namespace
{

std::string Number(double value)
{
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

void CheckCamera(const TileTool::Data::LevelData& data, const Board& board,
                 std::vector<std::string>& problems)
{
    const double size = data.cameraSize;
    if (size <= 0)
    {
        problems.push_back("cameraSize must be positive");
        return;
    }
    const double halfHeight = size;
    const double halfWidth = size * LevelChecker::SCREEN_WIDTH / LevelChecker::SCREEN_HEIGHT;
    const double left = data.cameraHorizontal - halfWidth, right = data.cameraHorizontal + halfWidth;
    const double band = halfHeight * LevelChecker::BOARD_HEIGHT_SHARE;
    const double bottom = data.cameraVertical - band, top = data.cameraVertical + band;
    const double boardLeft = board.MinX(), boardRight = board.MaxX() + 1;
    const double boardBottom = board.MinY(), boardTop = board.MaxY() + 1;
    if (boardLeft - left < LevelChecker::SIDE_MARGIN || right - boardRight < LevelChecker::SIDE_MARGIN)
        problems.push_back("camera shows x " + Number(left) + ".." + Number(right) + " but the board spans " +
                           Number(boardLeft) + ".." + Number(boardRight) + " (needs a margin of " +
                           Number(LevelChecker::SIDE_MARGIN) + ")");
    if (boardBottom < bottom || boardTop > top)
        problems.push_back("board spans y " + Number(boardBottom) + ".." + Number(boardTop) +
                           " but the middle of the screen shows " + Number(bottom) + ".." + Number(top));
    const double widthShare = (boardRight - boardLeft) / (2 * halfWidth);
    const double heightShare = (boardTop - boardBottom) / (2 * band);
    if (widthShare < LevelChecker::FILL_SHARE && heightShare < LevelChecker::FILL_SHARE)
        problems.push_back("the board fills only " + Number(widthShare * 100) + "% of the width and " +
                           Number(heightShare * 100) + "% of the board band: zoom in");
}

void CheckEnclosed(const Board& board, std::vector<std::string>& problems)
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
            {
                problems.push_back("the board is not closed by walls: there is a way out at " +
                                   board.CellName(next));
                return;
            }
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
        report.star3 = parsed.data.star3;
        report.star2 = parsed.data.star2;
        report.star1 = parsed.data.star1;
        const Board board = Board::FromText(levelText);
        CheckCamera(parsed.data, board, problems);
        CheckEnclosed(board, problems);
        const char* colourNames[COLOUR_COUNT] = {"blue", "brown", "green", "grey", "red"};
        for (int colour = 0; colour < COLOUR_COUNT; ++colour)
            if (board.CrateCount(colour) < board.SwitchCount(colour))
                problems.push_back(std::string("fewer ") + colourNames[colour] + " crates than " +
                                   colourNames[colour] + " switches");
        if (board.SwitchCodeCount() == 0)
            problems.push_back("the level has no switch");
        if (!(report.star3 < report.star2 && report.star2 < report.star1))
            problems.push_back("thresholds must rise: star3 " + std::to_string(report.star3) + ", star2 " +
                               std::to_string(report.star2) + ", star1 " + std::to_string(report.star1));

        report.result = Solve(levelText, maxSeconds);
        report.solved = true;
        const auto solvable = report.result.Solvable();
        if (!solvable)
            problems.push_back("the solver gave up after " + Number(report.result.seconds) + " s");
        else if (!*solvable)
            problems.push_back("the level cannot be won");
        else
        {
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
        problems.push_back(error.what());
    }
    return report;
}

} // namespace Solver
