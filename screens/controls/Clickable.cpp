#include "screens/controls/Clickable.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Rect.h"

std::optional<engine::Cell> Clickable::CellUnder(engine::Vec2 canvasPoint)
{
    const engine::Camera* camera = engine::Runtime::Current().World().FindComponent<engine::Camera>();
    if (!camera)
        return std::nullopt;
    // The orthographic camera shows 2 * size world units over the canvas height, centred on it.
    const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::CANVAS_HEIGHT;
    const engine::Vec3 eye = camera->Object().Position();
    const engine::Vec3 origin{eye.x + (canvasPoint.x - engine::CANVAS_WIDTH / 2) * unitsPerPixel,
                              eye.y - (canvasPoint.y - engine::CANVAS_HEIGHT / 2) * unitsPerPixel, eye.z};
    const engine::Vec3 direction{0, 0, 1};
    const float distance = -origin.z / direction.z;
    const engine::Vec3 onPlane{origin.x + direction.x * distance, origin.y + direction.y * distance, 0};
    return engine::TileLayer::WorldToCell(onPlane);
}

std::optional<engine::Vec2> Clickable::CanvasPointOf(engine::Vec2 world)
{
    const engine::Camera* camera = engine::Runtime::Current().World().FindComponent<engine::Camera>();
    if (!camera)
        return std::nullopt;
    const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::CANVAS_HEIGHT;
    const engine::Vec3 eye = camera->Object().Position();
    return engine::Vec2{engine::CANVAS_WIDTH / 2 + (world.x - eye.x) / unitsPerPixel,
                        engine::CANVAS_HEIGHT / 2 - (world.y - eye.y) / unitsPerPixel};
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
