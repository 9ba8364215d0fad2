#pragma once

#include <string>
#include <vector>

namespace Solver
{

// A board being designed: rows of cells of tile codes, top row first, as a level text holds them
// but without its header. It reads a level text or the rows alone (a file whose first line is not
// the header's "{"), and writes a level text framed for the level screen (LevelFraming) with the
// star limits of a fewest-push count (StarLimits). Rows read alone start at grid (0, rows - 1), so
// the bottom row lies at y 0, as the shipped levels do.
class LevelSketch
{
public:
    // Throws TileTool::Data::LevelFormatError for a text that starts as a level but is none, and
    // std::invalid_argument for one with no rows.
    static LevelSketch FromText(const std::string& text);

    int Width() const { return width; }
    int Height() const { return static_cast<int>(rows.size()); }
    // The codes of a cell; cells beyond a short row read as empty.
    const std::string& At(int column, int row) const;
    void Set(int column, int row, const std::string& codes);

    // The level text: header (star limits for `fewestPushes`, camera, start cell), then the rows.
    std::string ToText(int fewestPushes) const;

    bool operator==(const LevelSketch&) const = default;

private:
    std::vector<std::vector<std::string>> rows;
    int width = 0;
    int startX = 0;
    int startY = 0;
};

} // namespace Solver
