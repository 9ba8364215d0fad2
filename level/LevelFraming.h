#pragma once

namespace TileTool::Data
{

// The camera that shows a board on the level screen: centred in the board area (level/BoardArea.h)
// between the score bar and the buttons, with MARGIN cells of room on the tighter side, its size a
// multiple of SIZE_STEP. Every shipped level is framed by this rule. A cell must stay large enough
// to tap: MIN_CELL_PIXELS of the 1080 x 1920 design canvas, about what a fingertip covers on a
// phone held upright; a board framed by the rule keeps it up to 13 rows and 13 columns.
class LevelFraming
{
public:
    static constexpr double MARGIN = 0.4;
    static constexpr double SIZE_STEP = 0.05;
    static constexpr double MIN_CELL_PIXELS = 70;

    struct Camera
    {
        double size = 0;
        double horizontal = 0;
        double vertical = 0;
    };

    // The camera for a board whose codes lie in the grid cells minX..maxX, minY..maxY.
    static Camera Frame(int minX, int maxX, int minY, int maxY);
    // Design pixels one cell covers under a camera of orthographic size `cameraSize`.
    static double CellPixels(double cameraSize);
};

} // namespace TileTool::Data
