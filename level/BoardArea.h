#pragma once

namespace TileTool::Data
{

// Where the level screen leaves the board in view, clear of its score bar above and its buttons
// below, on the 1080 x 1920 canvas (pixels, y down). Level cameras frame their boards inside it.
struct BoardArea
{
    static constexpr double CANVAS_WIDTH = 1080;
    static constexpr double CANVAS_HEIGHT = 1920;
    static constexpr double LEFT = 24;
    static constexpr double RIGHT = 1056;
    static constexpr double TOP = 372;
    static constexpr double BOTTOM = 1352;
};

} // namespace TileTool::Data
