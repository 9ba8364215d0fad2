/*
 * Holds the board as one flat array of cells and turns it from and into a level text. Tools reach
 * the cells through Paint, which Fill repeats over a region, while Resize and SetRules rework the
 * board as a whole. Cells count y down from the top row, but the camera framing wants grid y
 * counted up from the bottom one, so Text flips it.
 */
#include "level/draft/LevelDraft.h"

#include "level/LevelFraming.h"
#include "level/LevelText.h"
#include "level/LevelWriter.h"
#include "level/StarLimits.h"

#include <algorithm>
#include <climits>

namespace TileTool::Draft
{

using Data::LevelText;
using Data::Tiles;
using Share::CellPieces;

// The cast comes before the product, so the multiplication is done in std::size_t. The cells start
// out bare.
LevelDraft::LevelDraft(int width, int height)
    : width(width), height(height), cells(static_cast<std::size_t>(width) * height)
{
}

LevelDraft::LevelDraft(Data::RuleSet rules) : LevelDraft(NEW_WIDTH, NEW_HEIGHT)
{
    this->rules = rules;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                Set(x, y, CellPieces{.wall = true});
    Set(1, 1, CellPieces{.player = true});
}

LevelDraft LevelDraft::FromText(const std::string& levelText)
{
    const Data::ParsedLevel level = LevelText::Parse(levelText);
    std::vector<std::vector<CellPieces>> rows;
    int used = 0;
    for (const auto& row : level.rows)
    {
        std::vector<CellPieces> pieces;
        for (const std::string& codes : row)
            pieces.push_back(CellPieces::Of(codes));
        // Bare cells at the end of a row do not count towards the width: a row of five cells whose
        // last two are bare counts as three. Bare cells before a piece must stay, as they fix its
        // x. Bare columns at the right edge of a saved board are therefore gone when it is read
        // back.
        while (!pieces.empty() && pieces.back().Empty())
            pieces.pop_back();
        used = std::max(used, static_cast<int>(pieces.size()));
        rows.push_back(std::move(pieces));
    }
    const int rowCount = static_cast<int>(rows.size());
    if (used > MAX_SIDE || rowCount > MAX_SIDE)
        throw Error("the level is " + std::to_string(used) + " x " + std::to_string(rowCount) +
                    " cells; the editor takes levels of at most " + std::to_string(MAX_SIDE) + " x " +
                    std::to_string(MAX_SIDE));
    // A smaller level is padded with bare cells on the right and at the bottom: 2 x 1 becomes 3 x
    // 3.
    LevelDraft draft(std::max(used, MIN_SIDE), std::max(rowCount, MIN_SIDE));
    for (int y = 0; y < rowCount; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            draft.Set(x, y, rows[y][x]);
    draft.rules = level.data.rules;
    draft.title = level.data.title;
    draft.author = level.data.author;
    return draft;
}

void LevelDraft::RemovePlayer()
{
    for (CellPieces& cell : cells)
        cell.player = false;
}

bool LevelDraft::Paint(int x, int y, const DraftTool& tool)
{
    if (!Contains(x, y))
        return false;
    const CellPieces painted = tool.Apply(At(x, y));
    if (tool.GetKind() == DraftTool::Kind::Player)
    {
        // Laying the player where it already stands can still change the cell, for instance by
        // taking an arrow away, so both the place and the pieces are compared.
        if (PlayerCell() == std::pair{x, y} && painted == At(x, y))
            return false;
        // The old player must go before the new cell is set; the other way round, the new player
        // would be removed as well.
        RemovePlayer();
        Set(x, y, painted);
        return true;
    }
    if (painted == At(x, y))
        return false;
    Set(x, y, painted);
    return true;
}

bool LevelDraft::Fill(int x, int y, const DraftTool& tool)
{
    if (!Contains(x, y))
        return false;
    // A draft has one player, so filling with it would only drag it across the region; it is laid
    // on the one cell instead.
    if (tool.GetKind() == DraftTool::Kind::Player)
        return Paint(x, y, tool);
    // A copy, not a reference: the first Paint changes this very cell, and the neighbours must
    // still be compared with what it held before.
    const CellPieces region = At(x, y);
    std::vector<char> seen(cells.size(), 0);
    std::vector<std::pair<int, int>> queue{{x, y}};
    seen[Index(x, y)] = 1;
    bool changed = false;
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
        const auto [cx, cy] = queue[head];
        // Paint stands on the left of the || so that it runs for each cell; on the right it would
        // be skipped after the first change.
        changed = Paint(cx, cy, tool) || changed;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        {
            const int nx = cx + dx, ny = cy + dy;
            if (Contains(nx, ny) && !seen[Index(nx, ny)] && At(nx, ny) == region)
            {
                // Marked when queued, not when painted, so a cell reached from two sides is queued
                // once. That matters for Erase, which would take a second piece on a second visit.
                seen[Index(nx, ny)] = 1;
                queue.push_back({nx, ny});
            }
        }
    }
    return changed;
}

bool LevelDraft::Resize(Edge edge, int by)
{
    const bool across = edge == Edge::Left || edge == Edge::Right;
    const int newWidth = width + (across ? by : 0);
    const int newHeight = height + (across ? 0 : by);
    if (by == 0 || newWidth < MIN_SIDE || newHeight < MIN_SIDE || newWidth > MAX_SIDE || newHeight > MAX_SIDE)
        return false;
    // Where a cell of the old board goes on the new one.
    const int shiftX = edge == Edge::Left ? by : 0;
    // One row more at the top moves the old (2, 0) to (2, 1). One column less at the left gives
    // shiftX -1, so column 0 lands at x -1 and is dropped by the Contains check below. Changes at
    // the right or bottom need no shift. A player in a dropped row or column goes with it.
    const int shiftY = edge == Edge::Top ? by : 0;
    LevelDraft resized(newWidth, newHeight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (resized.Contains(x + shiftX, y + shiftY))
                resized.Set(x + shiftX, y + shiftY, At(x, y));
    // Index depends on the width, so the sizes and the cells must change together.
    width = newWidth;
    height = newHeight;
    cells = std::move(resized.cells);
    return true;
}

bool LevelDraft::SetRules(Data::RuleSet value)
{
    if (value == rules)
        return false;
    rules = value;
    // Only the way into classic rules alters cells. Going back leaves the single colour and the
    // filled holes as they are; undo is what restores the old pieces.
    if (rules == Data::RuleSet::Classic)
        for (CellPieces& cell : cells)
        {
            if (cell.crate != Tiles::NONE)
                cell.crate = DraftTool::CLASSIC_CRATE;
            if (cell.goal != Tiles::NONE)
                cell.goal = Tiles::SwitchForCrate(DraftTool::CLASSIC_CRATE);
            cell.hole = false;
        }
    return true;
}

bool LevelDraft::SetTitle(const std::string& value)
{
    // False covers both an unchanged title and a refused one; a caller that must tell them apart
    // has to ask NameProblem itself.
    if (value == title || !LevelText::NameProblem(value).empty())
        return false;
    title = value;
    return true;
}

bool LevelDraft::SetAuthor(const std::string& value)
{
    if (value == author || !LevelText::NameProblem(value).empty())
        return false;
    author = value;
    return true;
}

std::optional<std::pair<int, int>> LevelDraft::PlayerCell() const
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y).player)
                return std::pair{x, y};
    return std::nullopt;
}

std::string LevelDraft::Text(std::optional<int> fewestPushes) const
{
    Data::ParsedLevel level;
    // Bounds of the cells that hold something, in grid coordinates. They start inside out, so the
    // first such cell sets all four.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (int y = 0; y < height; ++y)
    {
        std::vector<std::string>& row = level.rows.emplace_back();
        for (int x = 0; x < width; ++x)
        {
            row.push_back(At(x, y).Codes());
            if (At(x, y).Empty())
                continue;
            // Rows go down from the top row at grid y = height - 1.
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            // With a height of 7, the top row y 0 is grid y 6 and the bottom row y 6 is grid y 0.
            minY = std::min(minY, height - 1 - y);
            maxY = std::max(maxY, height - 1 - y);
        }
    }
    // On a wholly bare board the bounds are still inside out; the camera then frames the single
    // cell (0, 0) instead of the INT_MAX and INT_MIN limits.
    if (minX > maxX)
        minX = maxX = minY = maxY = 0;
    const Data::LevelFraming::Camera camera = Data::LevelFraming::Frame(minX, maxX, minY, maxY);
    const Data::StarLimits stars = fewestPushes ? Data::StarLimits::For(*fewestPushes) : Data::StarLimits{};
    level.data.star3 = stars.star3;
    level.data.star2 = stars.star2;
    level.data.star1 = stars.star1;
    level.data.cameraSize = static_cast<float>(camera.size);
    level.data.cameraHorizontal = static_cast<float>(camera.horizontal);
    level.data.cameraVertical = static_cast<float>(camera.vertical);
    level.data.startPositionX = 0;
    level.data.startPositionY = height - 1;
    level.data.rules = rules;
    level.data.title = title;
    level.data.author = author;
    return Data::LevelWriter::Text(level);
}

} // namespace TileTool::Draft
