#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tiles/Cell.h"

#include <optional>

namespace engine
{
class TileLayer;
}

// A debugging aid for level makers: when the primary mouse button goes down, it writes the cell
// of `grid` under the mouse to the engine log as an information line, "Position: (x, y, 0)".
// The cell is found by casting a ray from the board camera through the mouse onto the plane
// z = 0.
class Clickable : public engine::Cloneable<Clickable>
{
public:
    Clickable() = default;
    Clickable(const Clickable&) = default;

    // Set by the layout.
    engine::Ref<engine::TileLayer> grid;

    // The cell under a canvas point, seen through the first active camera; nothing without one.
    static std::optional<engine::Cell> CellUnder(engine::Vec2 canvasPoint);
    // The canvas point that shows the world point `world` (z = 0), seen the same way.
    static std::optional<engine::Vec2> CanvasPointOf(engine::Vec2 world);

protected:
    void OnCreate() override;
    void OnFrame() override;
};
