#include "level/LevelFraming.h"

#include "level/BoardArea.h"

#include <algorithm>
#include <cmath>

namespace TileTool::Data
{

using Area = BoardArea;

LevelFraming::Camera LevelFraming::Frame(int minX, int maxX, int minY, int maxY)
{
    const double width = maxX - minX + 1 + 2 * MARGIN;
    const double height = maxY - minY + 1 + 2 * MARGIN;
    const double unitsPerPixel =
        std::max(width / (Area::RIGHT - Area::LEFT), height / (Area::BOTTOM - Area::TOP));
    // A hair below a step still rounds down, so a size that is a step already stays as it is.
    const double steps = std::ceil(unitsPerPixel * Area::CANVAS_HEIGHT / 2 / SIZE_STEP - 1e-6);
    Camera camera;
    camera.size = std::round(steps * SIZE_STEP * 100) / 100;
    camera.horizontal = (minX + maxX + 1) / 2.0;
    // The board area sits above the canvas's middle; the camera looks that far below the board's.
    const double areaAbove = Area::CANVAS_HEIGHT / 2 - (Area::TOP + Area::BOTTOM) / 2;
    const double vertical = (minY + maxY + 1) / 2.0 - areaAbove * 2 * camera.size / Area::CANVAS_HEIGHT;
    camera.vertical = std::round(vertical * 1000) / 1000;
    return camera;
}

double LevelFraming::CellPixels(double cameraSize)
{
    return Area::CANVAS_HEIGHT / (2 * cameraSize);
}

} // namespace TileTool::Data
