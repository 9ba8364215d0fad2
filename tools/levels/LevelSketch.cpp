/*
 * Turns a level text or bare rows into an editable grid and writes it back as a full level text.
 * FromText fills the rows and the grid position of the top left cell, and Set edits single cells.
 * ToText works out the header afresh from the cells and the push count, so star limits and camera
 * values that were read in are not kept.
 */
#include "tools/levels/LevelSketch.h"

#include "level/LevelFraming.h"
#include "level/LevelText.h"
#include "level/StarLimits.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

using TileTool::Data::LevelFraming;
using TileTool::Data::LevelText;
using TileTool::Data::StarLimits;

namespace Solver
{

namespace
{

bool PlacesSomething(const std::string& codes)
{
    return codes.find_first_of("PH#I^V<>LBGYRlbgyr") != std::string::npos;
}

std::string Number(double value)
{
    // to_chars writes the shortest digits that read back as the same double, with a decimal point
    // in every locale, and 32 characters are enough for that.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

} // namespace

LevelSketch LevelSketch::FromText(const std::string& text)
{
    LevelSketch sketch;
    const auto lines = LevelText::SplitLines(text);
    if (!lines.empty() && lines.front().starts_with("{"))
    {
        const auto level = LevelText::Parse(text);
        sketch.rows = level.rows;
        sketch.startX = level.data.startPositionX;
        sketch.startY = level.data.startPositionY;
    }
    else
    {
        for (const std::string& line : lines)
            sketch.rows.push_back(LevelText::SplitCells(line));
        // Rows count downwards and y upwards: three rows give startY 2, which puts row 2 at y 2 -
        // 2 = 0.
        sketch.startY = sketch.Height() - 1;
    }
    if (sketch.rows.empty())
        throw std::invalid_argument("the sketch has no rows");
    // A carriage return left in a cell would be written back by ToText and make otherwise equal
    // sketches differ.
    for (auto& row : sketch.rows)
        for (auto& cell : row)
            std::erase(cell, '\r');
    for (const auto& row : sketch.rows)
        sketch.width = std::max(sketch.width, static_cast<int>(row.size()));
    return sketch;
}

const std::string& LevelSketch::At(int column, int row) const
{
    // A static string gives short rows something lasting to refer to. A reference into a real cell
    // holds only until Set changes that row.
    static const std::string empty;
    const auto& cells = rows.at(row);
    return column < static_cast<int>(cells.size()) ? cells[column] : empty;
}

void LevelSketch::Set(int column, int row, const std::string& codes)
{
    auto& cells = rows.at(row);
    // Only this row grows, and the gap reads as empty: setting column 5 in a row of 3 makes six
    // cells, with 3 and 4 blank.
    if (column >= static_cast<int>(cells.size()))
        cells.resize(column + 1);
    cells[column] = codes;
    width = std::max(width, column + 1);
}

std::string LevelSketch::ToText(int fewestPushes) const
{
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (int row = 0; row < Height(); ++row)
        for (int column = 0; column < Width(); ++column)
            if (PlacesSomething(At(column, row)))
            {
                minX = std::min(minX, startX + column);
                maxX = std::max(maxX, startX + column);
                minY = std::min(minY, startY - row);
                maxY = std::max(maxY, startY - row);
            }
    // The limits are still crossed when no cell places anything; the camera then frames cell (0,
    // 0) instead of the INT_MAX and INT_MIN markers.
    if (minX > maxX)
        minX = maxX = minY = maxY = 0;
    const auto camera = LevelFraming::Frame(minX, maxX, minY, maxY);
    const auto stars = StarLimits::For(fewestPushes);
    std::string text = "{\n    \"star3\": " + std::to_string(stars.star3) +
                       ",\n    \"star2\": " + std::to_string(stars.star2) +
                       ",\n    \"star1\": " + std::to_string(stars.star1) +
                       ",\n    \"cameraSize\": " + Number(camera.size) +
                       ",\n    \"cameraHorizontal\": " + Number(camera.horizontal) +
                       ",\n    \"cameraVertical\": " + Number(camera.vertical) +
                       ",\n    \"startPositionX\": " + std::to_string(startX) +
                       ",\n    \"startPositionY\": " + std::to_string(startY) + "\n}\n";
    for (const auto& row : rows)
    {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c ? ";" : "") + row[c];
        text += "\n";
    }
    return text;
}

} // namespace Solver
