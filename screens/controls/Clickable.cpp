#include "screens/controls/Clickable.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/UiSystem.h"

namespace
{
// The first camera's view of the canvas, laid out as it is now.
std::optional<engine::CameraView> BoardView()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Camera* camera = runtime.World().FindComponent<engine::Camera>();
    if (!camera)
        return std::nullopt;
    runtime.Ui().ApplyLayouts();
    return engine::CameraView::Of(*camera, runtime.Ui().CanvasSize());
}
} // namespace

std::optional<engine::Cell> Clickable::CellUnder(engine::Vec2 canvasPoint)
{
    const auto view = BoardView();
    if (!view || !view->IsValid())
        return std::nullopt;
    // A ray from the camera straight into the board meets the plane z = 0 under the point.
    const engine::Vec2 onPlane = view->CanvasToWorld(canvasPoint);
    return engine::TileLayer::WorldToCell({onPlane.x, onPlane.y, 0});
}

std::optional<engine::Vec2> Clickable::CanvasPointOf(engine::Vec2 world)
{
    const auto view = BoardView();
    if (!view)
        return std::nullopt;
    return view->WorldToCanvas(world);
}

void Clickable::OnCreate()
{
    // The camera is looked for by kind; asked for before the board is built, it is never looked
    // for by a walk over every piece of a big board.
    engine::Runtime::Current().World().FindComponent<engine::Camera>();
}

void Clickable::OnFrame()
{
    const engine::Input& input = engine::Runtime::Current().GetInput();
    if (!input.MouseButtonPressed() || !grid)
        return;
    if (auto cell = CellUnder(input.MousePosition()))
        engine::Log::Info("Position: (" + std::to_string(cell->x) + ", " + std::to_string(cell->y) + ", 0)");
}
